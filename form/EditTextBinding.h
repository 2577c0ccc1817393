// EditTextBinding: what the settlement sheet reads an edit through. The edit
// keeps its text here as UTF-8 on every change, so a read converts nothing
// and allocates nothing.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "engine/SettlementSheet.h"

namespace wendrup {

class EditTextBinding final : public InputBinding {
 public:
  void Update(const QString& text);
  std::string_view CurrentText() const override { return utf8_; }

 private:
  std::string utf8_;
};

}  // namespace wendrup
