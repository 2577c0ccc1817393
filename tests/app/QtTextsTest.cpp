// Qt's own texts speak Korean like the rest of the program: the buttons of
// the update question and the file dialogs' captions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/QtTexts.h"

namespace wendrup {
namespace {

TEST(QtTexts, MessageBoxButtonsAreKorean) {
  ASSERT_TRUE(InstallKoreanQtTexts());
  QMessageBox box(QMessageBox::Question, QStringLiteral("Orvanta"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No);
  // Qt's Korean catalogue: "&Yes" is 예(&Y), "&No" is 아니요(&N).
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("예(&Y)"));
  EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("아니요(&N)"));
}

}  // namespace
}  // namespace wendrup
