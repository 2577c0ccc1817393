// The about box.
#include "app/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "BuildSettings.h"
#include "platform/ResourceIds.h"
#include "platform/Resources.h"

namespace wendrup {

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(res::dialogs::kAbout, parent) {}

QString CAboutDlg::VersionLine() {
  return QStringLiteral("2008년 Wendrup/Wendrup <%1.%2.%3.%4>\n")
      .arg(kVersion[0])
      .arg(kVersion[1])
      .arg(kVersion[2])
      .arg(kVersion[3]);
}

QString CAboutDlg::CreditsText() {
  return QStringLiteral("만든 사람: Orvanta 연말정산 계산기 팀\n") +
         QStringLiteral("문의: help@orvanta.example\n");
}

void CAboutDlg::DoDataExchange() {
  DDX_Control(res::controls::kCredits, credits_);
  DDX_Control(res::controls::kVersion, version_);
}

bool CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  // The icon and button widgets are built here from the template's entries, with their rectangles
  // turned into pixels; other kinds are passed over. The dialog is their Qt parent and deletes
  // them, so icon_ and ok_ are plain pointers.
  for (const DialogControl& c : Template()->controls) {
    if (c.kind == QLatin1String("icon")) {
      icon_ = new QLabel(this);
      // The size is in logical pixels; passing the screen's ratio lets a denser image be used, up
      // to 64 pixels for a 32-pixel icon at ratio 2.
      icon_->setPixmap(LoadIconResource(c.image).pixmap(Template()->ToPixels(c.rect).size(),
                                                        devicePixelRatioF()));
      icon_->setGeometry(Template()->ToPixels(c.rect));
    } else if (c.kind == QLatin1String("button")) {
      ok_ = new QPushButton(c.text, this);
      ok_->setGeometry(Template()->ToPixels(c.rect));
      ok_->setDefault(true);
      connect(ok_, &QPushButton::clicked, this, &CAboutDlg::accept);
    }
  }

  version_.SetTransparent(true)
      .SetFontName(QStringLiteral("굴림체"))
      .SetFontSize(12)
      .SetFontUnderline(true)
      .SetFontBold(true)
      .SetLink(true, false)
      .SetLinkCursor(QCursor(Qt::PointingHandCursor))
      .SetLinkURL(QString::fromUtf8(kHomeUrl))
      .SetText(VersionLine());
  credits_.SetTransparent(true)
      .SetFontName(QStringLiteral("굴림체"))
      .SetFontSize(10)
      .SetText(CreditsText());
  // ok_ is still null when the template has no button entry.
  if (ok_) ok_->setFocus();
  return true;
}

}  // namespace wendrup
