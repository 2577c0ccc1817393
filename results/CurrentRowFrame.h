// The frame the result panel draws around its current row: an outline in
// the gaps around the row's cells, see-through inside, that the pointer
// passes through.
#pragma once

#include <QColor>
#include <QWidget>

namespace wendrup {

class CurrentRowFrame : public QWidget {
 public:
  explicit CurrentRowFrame(QWidget* parent = nullptr);

  // Frames `cells` (in the parent's coordinates): `outside` pixels around
  // them and `inside` pixels over their edges.
  void Frame(const QRect& cells, int outside, int inside);
  QColor Colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // As dark as the answer band's refund text: well over 3 : 1 against the
  // grid, the captions and the values.
  QColor colour_{0, 56, 140};
  int width_ = 0;
};

}  // namespace wendrup
