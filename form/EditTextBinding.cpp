// The UTF-8 copy of an edit's text, and the sheet's reading of it.
#include "form/EditTextBinding.h"

#include <QByteArray>

#include "inputs/PaymentPrompts.h"

namespace wendrup {

void EditTextBinding::Update(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  utf8_.assign(utf8.constData(), static_cast<size_t>(utf8.size()));  // keeps its capacity
  // Typed digits are ASCII; only a text beyond it can hold a prompt.
  has_prompt_text_ = false;
  for (const char c : utf8_)
    if (static_cast<unsigned char>(c) >= 0x80) {
      has_prompt_text_ = true;
      break;
    }
  if (has_prompt_text_) for_sheet_ = WithoutPaymentPrompts(utf8_);
}

}  // namespace wendrup
