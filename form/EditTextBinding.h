// EditTextBinding: what the settlement sheet reads an edit through. The edit
// keeps its text here as UTF-8 on every change, with the payment prompts
// taken out for the sheet, so a read converts nothing and allocates nothing.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "engine/SettlementSheet.h"

namespace wendrup {

class EditTextBinding final : public InputBinding {
 public:
  void Update(const QString& text);
  // The text as the sheet reads it: without the payment edits' prompts.
  std::string_view CurrentText() const override { return has_prompt_text_ ? for_sheet_ : utf8_; }
  // The text as the edit shows it.
  std::string_view Utf8() const { return utf8_; }

 private:
  std::string utf8_;
  std::string for_sheet_;  // used only when the text is not plain ASCII
  bool has_prompt_text_ = false;
};

}  // namespace wendrup
