// The window and the settle tool agree: the same fields typed into the form
// (offscreen) and given to the tool give the same 53 computed lines, the
// same table and the same HTML report, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cli/ResultTable.h"
#include "inputs/InputFile.h"
#include "results/ReportBuilder.h"
#include "tests/cli/RunSettle.h"
#include "tests/form/FormTestSupport.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  std::string fields;  // Name=Value lines, typed into the window and given to the tool
  // Estimate fields the window fills by pressing their input box, with the
  // amount the tool is given instead, worked by hand.
  std::vector<std::pair<const char*, const char*>> pressed = {};
};

class WindowAndTool : public testing::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    std::string name = (fs::temp_directory_path() / "wendrup-agree-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Fills the fields in as a person does: digits typed into each edit, the
  // focus then moved on; a switch that is on and each pressed estimate by a
  // click on its input box.
  void FillIn(const InputFile& file, const Case& c) {
    for (int i = 0; i < kFieldCount; ++i) {
      if (!file.values[i]) continue;
      const InputField& field = kInputFields[i];
      if (field.kind == FieldKind::Switch) {
        if (*file.values[i] == 1) Click(InputBoxOf(field.row));
        continue;
      }
      QWidget& edit = field.kind == FieldKind::Count || field.kind == FieldKind::Payment
                          ? static_cast<QWidget&>(SecondaryOf(field.row, field.edit))
                          : AmountOf(field.row, field.edit);
      Focus(edit);
      Type(edit, std::to_string(*file.values[i]).c_str());
      Leave();
    }
    for (const auto& [name, amount] : c.pressed)
      Click(InputBoxOf(kInputFields[*FindField(name)].row));
  }

  fs::path dir_;
};

TEST_F(WindowAndTool, AgreeOnEveryLineTableAndReport) {
  const Case cases[] = {
      {"the worked example", "TotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n"},
      {"per-head rules and both switches",
       "TotalSalary=24,000,000\nWithheldIncomeTax=500,000\nSpouse=1\nFemaleHouseholder=1\n"
       "ParentsCount=2\nChildrenCount=3\nSiblingsCount=1\nElderly65To69Count=1\n"
       "Elderly70PlusCount=2\nDisabledCount=1\nChildCareCount=2\nBirthAdoptionCount=1\n"
       "WeddingCount=1\nFuneralCount=1\nMovingCount=1\n"},
      {"payment rules at and past their edges",
       "TotalSalary=60,000,000\nWithheldIncomeTax=4,000,000\nHousingSavingsPayment=399\n"
       "HousingSubscriptionPayment=1,234,567\nRentLoanPayment=2,000,000\n"
       "PersonalPensionPayment=2,000,000\nLongTermStockPayment=5,000,000\n"
       "InvestmentTo2006=1,000\nInvestmentFrom2007=4,000,000\nPoliticalDonation=300,000\n"},
      {"a political donation below the credited part and one investment",
       "TotalSalary=40,000,000\nPoliticalDonation=99,999\nInvestmentFrom2007=1,000\n"},
      // 30,000,000 x 4.5 % = 1,350,000; x 2.54 % = 762,000; x 0.45 % = 135,000
      {"estimates",
       "TotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n",
       {{"NationalPension", "1,350,000"},
        {"HealthInsurance", "762,000"},
        {"EmploymentInsurance", "135,000"}}},
      // 70,000,000 x 4.5 % = 3,150,000, capped at 1,944,000; the health
      // ceiling from 65,790,000 on; 70,000,000 x 0.45 % = 315,000
      {"estimates at their ceilings",
       "TotalSalary=70,000,000\n",
       {{"NationalPension", "1,944,000"},
        {"HealthInsurance", "1,671,060"},
        {"EmploymentInsurance", "315,000"}}},
      // 1,000,000 x 0.45 % = 4,500, below 6,678
      {"the employment estimate below its floor",
       "TotalSalary=1,000,000\n",
       {{"EmploymentInsurance", "0"}}},
      {"every deduction",
       testing::ReadFile(fs::path(WENDRUP_EXAMPLES_DIR) / "every-deduction.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.SetFields({});
    const InputFile file = ParseInputFile(c.fields);
    ASSERT_FALSE(file.error) << DescribeError(*file.error);
    FillIn(file, c);
    sheet.Compute();

    std::string tool_input = c.fields;
    for (const auto& [name, amount] : c.pressed)
      tool_input += std::string(name) + "=" + amount + "\n";
    const fs::path report = dir_ / "report.html";
    const testing::Outcome lines =
        testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, {"--lines"}, tool_input);
    const testing::Outcome table =
        testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, {"--report", report.string()}, tool_input);
    ASSERT_EQ(lines.status, 0) << lines.err;
    ASSERT_EQ(table.status, 0) << table.err;

    EXPECT_EQ(lines.out, ComputedLines(sheet));
    EXPECT_EQ(table.out, ResultTable(sheet));
    EXPECT_EQ(testing::ReadFile(report), BuildReport(sheet).page);
  }
}

}  // namespace
}  // namespace wendrup
