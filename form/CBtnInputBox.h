// CBtnInputBox: the "입력" / "취소" button beside an amount. A press on an
// empty or zero amount fills it by the button's rule and shows "취소"; a
// press on any other amount clears it to "0" and shows "입력".
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include <QString>

#include "platform/CBitmapButton.h"

class QMouseEvent;

namespace wendrup {

class CMoneyEdit;

class CBtnInputBox : public CBitmapButton {
  Q_OBJECT

 public:
  static constexpr int kInputBitmap = 174;   // orange, "입력"
  static constexpr int kCancelBitmap = 201;  // grey, "취소"

  explicit CBtnInputBox(QWidget* parent = nullptr);

  // The amount edit it fills; not owned.
  void SetTarget(CMoneyEdit* target) { target_ = target; }
  // Called with 1 at the press; estimate rules read the total salary then.
  void SetFillRule(std::function<int32_t(int32_t)> rule) { rule_ = std::move(rule); }
  // The caption of the button's row, which a screen reader says before the
  // button's own caption ("25.배우자공제 입력").
  void SetRowName(const QString& row) { row_name_ = row; }
  // Shows `bitmap` (kInputBitmap or kCancelBitmap).
  void ShowBitmap(int bitmap);

  CMoneyEdit* Target() const { return target_; }
  int ShownBitmap() const { return bitmap_; }

  // What a press does: fills an empty or zero amount, else clears it.
  void Press();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<int32_t(int32_t)> rule_;
  CMoneyEdit* target_ = nullptr;
  int bitmap_ = 0;
  QString row_name_;
};

}  // namespace wendrup
