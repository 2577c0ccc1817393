// The CSV reader's quoting and empty cells, record by record.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "inputs/CsvReader.h"

namespace wendrup {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Every record of `text`, or the error that stopped the reading.
struct Read {
  // An error does not empty the records: those read before the failing one stay beside the
  // message.
  Records records;
  std::string error;
};

// Puts the text into an anonymous in-memory file, because the reader takes a descriptor, and calls
// Next() until it returns false. False stands for the end of the input as well as for a failure,
// so Error() is read after the loop; an empty string there means that the whole text was read.
Read ReadAll(const std::string& text) {
  const int fd = memfd_create("csv", MFD_CLOEXEC);
  // write() returns -1 on failure, so the size is cast to the signed type for the comparison.
  EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  // Writing left the file offset at the end. Without going back to 0 the reader would find no
  // bytes at all.
  lseek(fd, 0, SEEK_SET);
  CsvReader reader(fd, 1 << 16);
  Read read;
  // Only the first CellCount() entries of Cells() belong to the record. They are copied into
  // strings of their own, so a later Next() cannot change what was gathered.
  while (reader.Next())
    read.records.emplace_back(reader.Cells().begin(),
                              reader.Cells().begin() + static_cast<long>(reader.CellCount()));
  read.error = reader.Error();
  close(fd);
  return read;
}

// Past 2^31 lines the line is still counted right. Two gibibytes of blank
// lines through a pipe take seconds; under a sanitizer, far longer.
TEST(CsvReader, LinesPastTwoToTheThirtyFirstAreCounted) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // The skip macro returns from the test, so under a sanitizer neither the pipe nor the thread is
  // made.
  GTEST_SKIP() << "too slow under a sanitizer";
#endif
  constexpr int64_t kBlankLines = (int64_t{1} << 31) + 1;
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  // A pipe holds only a small amount, and write() blocks when it is full. The text must therefore
  // be written while this thread reads; written beforehand, it would wait for ever for a reader.
  std::thread writer([&] {
    const std::string blanks(1 << 20, '\n');
    const std::string header = "id\n";
    bool ok = write(ends[1], header.data(), header.size()) == static_cast<ssize_t>(header.size());
    // Goes down block by block: 2,048 full blocks of 1,048,576 line feeds, then a last one of a
    // single byte.
    for (int64_t left = kBlankLines; ok && left > 0;) {
      const size_t n = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(blanks.size())));
      // A write may take only part of the block, so `done` marks where the next one goes on.
      for (size_t done = 0; ok && done < n;) {
        const ssize_t w = write(ends[1], blanks.data() + done, n - done);
        // Tested before `done` grows, since a result of -1 cast to size_t would become a huge
        // count.
        ok = w > 0;
        if (ok) done += static_cast<size_t>(w);
      }
      left -= static_cast<int64_t>(n);
    }
    const std::string last = "E1\n";
    if (ok) ok = write(ends[1], last.data(), last.size()) == static_cast<ssize_t>(last.size());
    // The reader sees the end of the input only when the write end is closed. Left open, the last
    // Next() below would keep waiting for bytes.
    close(ends[1]);
  });
  CsvReader reader(ends[0], 1 << 16);
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Line(), 1);
  // This single call passes over all the blank lines, as they give no records.
  ASSERT_TRUE(reader.Next()) << reader.Error();
  // The header on line 1, the blank lines on 2 to 2,147,483,650.
  EXPECT_EQ(reader.Line(), int64_t{2'147'483'651});
  EXPECT_EQ(reader.Cells()[0], "E1");
  EXPECT_FALSE(reader.Next());
  // The thread uses `ends` by reference, so it has to finish before the array goes out of scope.
  writer.join();
  close(ends[0]);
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
    // Checked apart from the records: a failure after the last expected record would leave the
    // records equal.
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.records, c.records);
  }
}

TEST(CsvReader, TellsTheMarkAndHowFarItHasRead) {
  // 16 bytes: the mark's 3, the 5 of "id,x\n", and 8 for a second record whose quoted cell holds a
  // line break.
  const std::string text = "\xEF\xBB\xBFid,x\n\"A\nB\",1\n";
  const int fd = memfd_create("csv", MFD_CLOEXEC);
  ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  lseek(fd, 0, SEEK_SET);
  CsvReader reader(fd, 1 << 16);
  ASSERT_TRUE(reader.Next());
  EXPECT_TRUE(reader.HadByteOrderMark());
  EXPECT_EQ(reader.Consumed(), 8u);  // the mark's 3 bytes and "id,x\n"
  ASSERT_TRUE(reader.Next());
  // The line break inside the quotes counts as a byte like the others: 8 + 8 = 16.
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
    // Only a part of the message, so the words around it may change without breaking the case.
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
