// Helpers of the label tests: a host window with one label, and reading
// what the label painted.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "controls/CLabel.h"

namespace wendrup::testing {

// What `widget` paints, as an image in its own coordinates.
QImage Snapshot(QWidget& widget);

// The smallest rectangle holding every pixel of `image` that differs from
// `background`; empty when there is none.
QRect InkBox(const QImage& image, const QColor& background);

// Whether any pixel of `image` has exactly `colour`.
bool HasPixel(const QImage& image, const QColor& colour);

// A shown host window with one label on it, the way a dialog holds its labels.
class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override;

  CLabel& CreateLabel(const QString& text, unsigned style, const QRect& rect);

  QWidget host_;
  CLabel label_;  // after the host, so it goes first
};

}  // namespace wendrup::testing
