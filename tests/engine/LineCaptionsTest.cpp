// Captions by slot: a line's own, its head count's and its columns' alike;
// line 67's by the sign; none for an input or a slot out of range.
#include <gtest/gtest.h>

#include "engine/LineCaptions.h"

namespace wendrup {
namespace {

TEST(LineCaption, EverySlotOfALineHasItsCaption) {
  struct Case {
    Slot slot;
    bool refund;
    std::string_view caption;
  };
  const Case cases[] = {
      {Line21Salary, true, "21.총급여"},
      {Line26Count, true, "26.부양가족"},         // the head count beside the amount
      {Line30_1Count, true, "30-1.출산·입양자"},  // the last computed line
      {Line64LocalTax, true, "64.결정세액"},      // a column of the tax table
      {Line67Total, true, "67.환급받을\n   예상금액"},
      {Line67IncomeTax, false, "67.납부해야할\n   예상금액"},
      {TotalSalary, true, ""},  // an input
      {ReservedSlot, true, ""},
      {static_cast<Slot>(-1), true, ""},
      {static_cast<Slot>(kSlotCount), true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LineCaption(c.slot, c.refund), c.caption) << c.slot;
}

}  // namespace
}  // namespace wendrup
