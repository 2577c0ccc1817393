// The rows' numbers and places, which follow from the order of the row
// table: a handful of today's rows, each worked by hand from the rows above.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "inputs/FormRows.h"
#include "inputs/InputFields.h"

namespace wendrup {
namespace {

const FormRow* RowCaptioned(std::string_view caption) {
  for (const FormRow& row : kFormRows)
    if (row.caption == caption) return &row;
  return nullptr;
}

TEST(FormRows, NumbersAndPlacesFollowFromTheOrder) {
  struct Case {
    std::string_view caption;
    int number, y;
  } const cases[] = {
      {"21.총급여", 1, 14},  // the first row
      // Rows 2 and 3 a pitch of 24 apart (38, 62); the heading 24 + a gap of 8 below.
      {"26.부양가족", 4, 62 + 24 + 8},
      // Row 25 at 630; row 26's edits a pitch below (654), its label 8 above them.
      {" B.의료비총액(A)중 \n   본인,장애인, 경로\n   우대자 의료비", 26, 654 - 8},
      // Row 26's three-line caption reaches 34 below its edits: 654 + 34 + 8.
      {"36.교육비", 27, 696},
      // Row 37 at 944; row 38's edits at 968, its label 4 above them.
      {" D.장기주택저당\n   /차입금\n   /이자상환액", 38, 968 - 4},
      // Row 38's second edit 29 below its label (993); a pitch and a gap below it.
      {"38.기부금", 39, 993 + 24 + 8},
      // Row 53 at 1385 with its second edit a pitch lower (1409); a pitch and a gap.
      {"46.신용카드 등 사용액", 54, 1409 + 24 + 8},
      // Rows 61 and 62 at 1633 and 1657.
      {"60.외국납부", 63, 1681},  // the last row
  };
  for (const Case& c : cases) {
    const FormRow* row = RowCaptioned(c.caption);
    ASSERT_NE(row, nullptr) << c.caption;
    EXPECT_EQ(row->number, c.number) << c.caption;
    EXPECT_EQ(row->y, c.y) << c.caption;
  }
  EXPECT_EQ(kFormRows.size(), 63u);
}

TEST(FormRows, TheContentEndsBelowTheLastRow) {
  // The last label from 1681 to 1697, then 9 blank: 1706, the height the
  // form's template gives (1,050 dialog units of 13 / 8 pixels).
  EXPECT_EQ(kFormContentHeight, 1706);
}

TEST(FormRows, FieldsKnowTheirRowsByNumber) {
  // The second payment of the investment row and the spouse switch, named by
  // their rows; the count of row 5 by its slot.
  struct Case {
    std::string_view name;
    int row, edit;
  } const cases[] = {{"Spouse", 3, 0}, {"ParentsCount", 5, 0}, {"InvestmentFrom2007", 53, 1}};
  for (const Case& c : cases) {
    const std::optional<int> field = FindField(c.name);
    ASSERT_TRUE(field) << c.name;
    EXPECT_EQ(FieldIndex(c.row, c.edit), *field) << c.name;
    EXPECT_EQ(HeadingOf(RowOf(kInputFields[*field])) == nullptr, c.row != 5) << c.name;
  }
}

}  // namespace
}  // namespace wendrup
