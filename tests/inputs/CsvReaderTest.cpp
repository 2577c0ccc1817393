// The CSV reader's quoting and empty cells, record by record.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "inputs/CsvReader.h"

namespace wendrup {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Every record of `text`, or the error that stopped the reading.
struct Read {
  Records records;
  std::string error;
};

Read ReadAll(const std::string& text) {
  const int fd = memfd_create("csv", MFD_CLOEXEC);
  EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  lseek(fd, 0, SEEK_SET);
  CsvReader reader(fd, 1 << 16);
  Read read;
  while (reader.Next())
    read.records.emplace_back(reader.Cells().begin(),
                              reader.Cells().begin() + static_cast<long>(reader.CellCount()));
  read.error = reader.Error();
  close(fd);
  return read;
}

TEST(CsvReader, QuotesAndEmptyCells) {
  const struct {
    const char* name;
    std::string text;
    Records records;
  } cases[] = {
      {"a doubled quote is one quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
      {"only a doubled quote", "\"\"\"\"\n", {{"\""}}},
      {"an empty quoted cell", "\"\",a\n", {{"", "a"}}},
      {"a quoted separator", "\"1,000\",\"a,b,\"\n", {{"1,000", "a,b,"}}},
      {"a quoted LF", "\"two\nlines\",b\nc,d\n", {{"two\nlines", "b"}, {"c", "d"}}},
      {"a quoted CR LF", "\"two\r\nlines\"\r\nc\r\n", {{"two\r\nlines"}, {"c"}}},
      {"a quoted CR alone", "\"a\rb\"\n", {{"a\rb"}}},
      {"empty cells first, between and last", ",a,,b,\n", {{"", "a", "", "b", ""}}},
      {"a row of separators only", ",,\n", {{"", "", ""}}},
      {"empty lines are skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
      {"no line break at the end", "a,\"b\"", {{"a", "b"}}},
      {"an empty cell at the end of the input", "a,", {{"a", ""}}},
      // CP949 as Korean Excel saves it: 똠 is 8C 63, its second byte the
      // letter 'c'; no CP949 byte is ever a comma, quote, CR or LF.
      {"CP949 bytes pass as they are",
       "\x8C\x63\xB9\xE6,\"\xB1\xE8,\xBC\xF6\"\r\n",
       {{"\x8C\x63\xB9\xE6", "\xB1\xE8,\xBC\xF6"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadAll(c.text);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.records, c.records);
  }
}

TEST(CsvReader, TellsTheMarkAndHowFarItHasRead) {
  const std::string text = "\xEF\xBB\xBFid,x\n\"A\nB\",1\n";
  const int fd = memfd_create("csv", MFD_CLOEXEC);
  ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  lseek(fd, 0, SEEK_SET);
  CsvReader reader(fd, 1 << 16);
  ASSERT_TRUE(reader.Next());
  EXPECT_TRUE(reader.HadByteOrderMark());
  EXPECT_EQ(reader.Consumed(), 8u);  // the mark's 3 bytes and "id,x\n"
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Consumed(), text.size());
  EXPECT_FALSE(reader.Next());
  close(fd);

  const int plain = memfd_create("csv", MFD_CLOEXEC);
  ASSERT_EQ(write(plain, "id\n", 3), 3);
  lseek(plain, 0, SEEK_SET);
  CsvReader unmarked(plain, 1 << 16);
  ASSERT_TRUE(unmarked.Next());
  EXPECT_FALSE(unmarked.HadByteOrderMark());
  close(plain);
}

TEST(CsvReader, RefusesBrokenQuoting) {
  const struct {
    const char* name;
    std::string text;
    const char* says;
  } cases[] = {
      {"a quote inside an unquoted cell", "ab\"c\n", "따옴표로 싸지 않은"},
      {"text after the closing quote", "\"a\"b\n", "닫는 따옴표 뒤"},
      {"an unclosed quote", "\"a,b\n", "닫히지 않았습니다"},
      {"a CR without LF", "a\rb\n", "줄바꿈(LF) 없는 CR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadAll(c.text);
    EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
  }
}

}  // namespace
}  // namespace wendrup
