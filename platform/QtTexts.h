// Qt's own texts (file dialogs, message box buttons) in Korean, like the rest
// of the program, whatever the desktop's language.
#pragma once

namespace wendrup {

// Installs Qt's Korean translations into the running application, from
// Qt's translations directory; true when they were found.
bool InstallKoreanQtTexts();

}  // namespace wendrup
