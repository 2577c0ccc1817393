// Message boxes with the application's title.
#pragma once

#include <QString>

class QWidget;

namespace wendrup {

// The title of every message box: string 57344, "Orvanta".
QString ApplicationTitle();

// A text with an OK button.
void ShowMessage(QWidget* parent, const QString& text);

// A question with Yes and No; Yes is the default button. True for Yes.
bool AskYesNo(QWidget* parent, const QString& question);

}  // namespace wendrup
