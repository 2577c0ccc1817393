// CBtnInputBox: the "입력" / "취소" button beside an amount. A press on an
// empty or zero amount fills it by the button's rule and shows "취소"; a
// press on any other amount clears it to "0" and shows "입력". A tab stop:
// Space and Enter press it too.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include <QString>

#include "platform/CBitmapButton.h"
#include "platform/ResourceIds.h"

class QKeyEvent;
class QMouseEvent;

namespace wendrup {

class CMoneyEdit;

class CBtnInputBox : public CBitmapButton {
  Q_OBJECT

 public:
  static constexpr int kInputBitmap = res::bitmaps::kInputBox;         // orange, "입력"
  static constexpr int kCancelBitmap = res::bitmaps::kInputBoxCancel;  // grey, "취소"

  explicit CBtnInputBox(QWidget* parent = nullptr);

  // The amount edit it fills; not owned.
  void SetTarget(CMoneyEdit* target) { target_ = target; }
  // Called with 1 at the press; estimate rules read the total salary then.
  void SetFillRule(std::function<int32_t(int32_t)> rule) { rule_ = std::move(rule); }
  // The caption of the button's row: the button's name for a screen
  // reader, which tells its state apart (pressed while it shows "취소").
  void SetRowName(const QString& row);
  // Shows `bitmap` (kInputBitmap or kCancelBitmap).
  void ShowBitmap(int bitmap);

  CMoneyEdit* Target() const { return target_; }
  int ShownBitmap() const { return bitmap_; }
  // On: it shows "취소", its amount filled in by its rule.
  bool IsOn() const { return bitmap_ == kCancelBitmap; }

  // What a press does: fills an empty or zero amount, else clears it.
  void Press();
  // While on, and the amount is still the one its press filled in: fills
  // it anew by the rule (an estimate after a change of the salary).
  void Refill();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<int32_t(int32_t)> rule_;
  CMoneyEdit* target_ = nullptr;
  int bitmap_ = 0;
  QString filled_;  // the amount the last press filled in
  QString row_name_;
};

}  // namespace wendrup
