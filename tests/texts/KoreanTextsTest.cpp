// The Korean the program writes: particles chosen for the word before them
// and attached to it, in every message the settle tool and the window can
// show - read from the string literals of the sources, so a message added
// anywhere is checked too - and in the working of every line.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/KoreanParticles.h"
#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "inputs/HouseholdExplanations.h"
#include "inputs/HouseholdRules.h"
#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;

TEST(KoreanParticles, ChosenByTheSoundTheWordEndsIn) {
  const struct {
    const char* word;
    Particle particle;
    const char* with;
  } cases[] = {
      {"파일", Particle::Object, "파일을"},  // 일: ㄹ
      {"표준 입력", Particle::Object, "표준 입력을"},
      {"표준 출력", Particle::Topic, "표준 출력은"},
      {"배우자공제", Particle::Object, "배우자공제를"},
      {"총급여", Particle::Subject, "총급여가"},
      {"1,000,000원", Particle::Subject, "1,000,000원이"},
      {"보험료", Particle::And, "보험료와"},
      {"의료비 총액", Particle::And, "의료비 총액과"},
      // 으로 after a consonant but ㄹ, 로 after a vowel and after ㄹ.
      {"총액", Particle::Toward, "총액으로"},
      {"파일", Particle::Toward, "파일로"},
      {"UTF-8", Particle::Toward, "UTF-8로"},  // 팔
      {"30", Particle::Toward, "30으로"},      // 영
      {"3", Particle::Subject, "3이"},         // 삼
      {"2", Particle::Subject, "2가"},         // 이
      {"6", Particle::Object, "6을"},          // 육
      // Latin letters as their names are read: 엘, 엠, 엔, 알 end in a consonant.
      {"--lines", Particle::Subject, "--lines가"},                     // 에스
      {"--diff", Particle::Subject, "--diff가"},                       // 에프
      {"PoliticalDonation", Particle::Object, "PoliticalDonation을"},  // 엔
      {"--html", Particle::Topic, "--html은"},                         // 엘
      {"Spouse", Particle::Object, "Spouse를"},                        // 이
      // Closing quotes and brackets are looked past.
      {"\"입력.txt\"", Particle::Object, "\"입력.txt\"를"},  // 티
      {"\"/tmp/목록\"", Particle::Topic, "\"/tmp/목록\"은"},
      // A gloss in parentheses: the particle goes with the word before it.
      {"25.배우자공제(배우자 있음)", Particle::Subject, "25.배우자공제(배우자 있음)가"},
      {"의료비(Medical=)", Particle::Object, "의료비(Medical=)를"},
      {"(괄호)", Particle::Object, "(괄호)를"},
      {"20%", Particle::Object, "20%를"},  // 퍼센트
  };
  for (const auto& c : cases) EXPECT_EQ(WithParticle(c.word, c.particle), c.with) << c.word;
}

// "을(를)" and its kind: a particle left for the reader to choose.
const std::regex kBothParticles(
    "을\\(를\\)|를\\(을\\)|이\\(가\\)|가\\(이\\)|은\\(는\\)|는\\(은\\)|와\\(과\\)|과\\(와\\)|\\("
    "으\\)로");
// A particle set off from the word it belongs to by a blank, at the start of
// a literal (it follows what the code puts before it) or after a word.
const std::regex kDetachedParticle(
    "(^|[^ \"(])  ?(을|를|은|는|와|과|으로|로|에서|에는|에게|에|의|까지|이면)( |,|\\.|:|\\)|$)");

// 이 and 가 are also words ("이 도움말"): apart only after a name or a figure.
const std::regex kDetachedSubject("[A-Za-z0-9'\")\\]] (이|가) ");

std::vector<std::string> Problems(const std::string& text) {
  std::vector<std::string> found;
  std::smatch m;
  for (const std::regex* pattern : {&kBothParticles, &kDetachedParticle, &kDetachedSubject})
    if (std::regex_search(text, m, *pattern)) found.push_back(m.str());
  return found;
}

// The check itself, on the texts users met.
TEST(KoreanTexts, TheCheckFindsWhatReadersFound) {
  for (const char* bad :
       {"표준 출력 에 쓸 수 없습니다", "표준 입력 을(를) 열 수 없습니다",
        "옵션 --lines 이 두 번 나옵니다", "--report 의 파일 이름이", "입력이 없거나 '-' 이면",
        "대신 Spouse 을(를) 주십시오", "UTF-8 로 저장해", " 을 열 수 없습니다"})
    EXPECT_FALSE(Problems(bad).empty()) << bad;
  for (const char* good : {"표준 출력에 쓸 수 없습니다", "이 도움말을 보여 줍니다",
                           "옵션 --lines가 두 번 나옵니다", "의료비 총액 1,200,000원 − 총급여",
                           "한도 5,000,000원 이내이므로", "본인 및 기본공제대상자"})
    EXPECT_TRUE(Problems(good).empty()) << good;
}

// The string literals of a source file, comments left out.
std::vector<std::string> Literals(const std::string& code) {
  std::vector<std::string> literals;
  for (size_t i = 0; i < code.size(); ++i) {
    if (code.compare(i, 2, "//") == 0) {
      i = code.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    // A character literal, skipped whole; a digit separator (30'000) is none.
    if (code[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(code[i - 1])))) {
      i = code.find('\'', i + (code[i + 1] == '\\' ? 3 : 2));
      if (i == std::string::npos) break;
      continue;
    }
    if (code[i] != '"') continue;
    std::string literal;
    for (++i; i < code.size() && code[i] != '"'; ++i) {
      if (code[i] == '\\' && i + 1 < code.size()) {
        literal += code[i + 1] == 'n' ? '\n' : code[i + 1];
        ++i;
        continue;
      }
      literal += code[i];
    }
    literals.push_back(literal);
  }
  return literals;
}

TEST(KoreanTexts, NoMessageLeavesAParticleToChooseOrApart) {
  int files = 0;
  for (const char* dir :
       {"app", "cli", "engine", "form", "results", "platform", "net", "controls"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(WENDRUP_SOURCE_DIR) / dir)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      ++files;
      std::ifstream in(path);
      std::stringstream code;
      code << in.rdbuf();
      for (const std::string& literal : Literals(code.str()))
        for (const std::string& problem : Problems(literal))
          ADD_FAILURE() << path.filename() << ": \"" << literal << "\": " << problem;
    }
  }
  EXPECT_GT(files, 50);
}

// The working of every line on inputs that take most branches, and with a
// household, as the window and the tool show it.
TEST(KoreanTexts, NoWorkingLeavesAParticleApart) {
  for (const int32_t salary : {0, 9'000'826, 25'000'000, 30'000'001, 120'000'000}) {
    testing::TestSheet sheet;
    sheet.Type(TotalSalary, std::to_string(salary));
    for (int i = 1; i < kInputSlotCount; ++i)
      sheet.Type(static_cast<Slot>(i), std::to_string(i % 7 == 0 ? 0 : 123'457 * i % 9'000'001));
    Household household;
    household.self.sex = Sex::Female;
    Person mother;
    mother.relation = Relation::Parent;
    mother.sex = Sex::Female;
    mother.birth = {1955, 11, 11};
    household.persons = {mother};
    const HouseholdDecision decision = DecideHousehold(kTaxYear2008, household);
    FieldValues values{};
    ApplyHousehold(decision, values);
    Explanations why;
    ExplainInputSources(kTaxYear2008, values, &household, &decision, why);
    sheet.Sheet().Compute(&why);
    ExplainHousehold(household, decision, why);
    for (int i = kFirstComputedSlot; i <= kLastComputedSlot; ++i) {
      const std::string text(why[static_cast<Slot>(i)]);
      for (const std::string& problem : Problems(text))
        ADD_FAILURE() << kSlotNames[i] << ": " << text << ": " << problem;
    }
  }
}

}  // namespace
}  // namespace wendrup
