// The small edits of the household dialog and the words it shows for the
// household's choices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include "inputs/HouseholdEntries.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace wendrup {

// The width of a column of the household dialog's persons: every control in
// it is at most this wide, so the headers above can line up with them.
inline constexpr int kHouseholdColumnWidth = 92;

// An amount in won: digits, shown with separators once left.
QLineEdit* NewAmountEdit(QWidget* parent);
// A birth date, "1937-03-02" or the eight digits "19370302", which it
// writes with dashes once left.
QLineEdit* NewDateEdit(QWidget* parent);
// The birth date of a date edit, with its dashes even while the eight
// digits are still being typed.
std::string BirthText(const QLineEdit& edit);
// A short label in one word: no blanks.
QLineEdit* NewLabelEdit(QWidget* parent);

// An amount edit's value: none while empty.
std::optional<int32_t> AmountOf(const QLineEdit& edit);
void ShowAmount(QLineEdit& edit, std::optional<int32_t> amount);

QString SexName(Sex sex);
// A verdict's colour: green when the person counts, red when not (or when
// something is to be put right).
void ColourVerdict(QLabel& label, bool counts);

}  // namespace wendrup
