// A streaming reader of RFC 4180 CSV: quoted fields with "" for a quote,
// commas, CR and LF allowed inside quotes; records end with CRLF or LF. A
// UTF-8 byte-order mark at the start is skipped.
// It holds one record at a time, each capped in size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wendrup {

class CsvReader {
 public:
  // Reads from the descriptor `fd`; a record longer than `record_cap` bytes
  // is an error.
  CsvReader(int fd, size_t record_cap);

  // Reads the next record into Cells(). False at the end of the input or at
  // an error (then Error() says which). Empty lines are skipped.
  bool Next();

  // The cells of the last record; the vector keeps its storage between records.
  const std::vector<std::string>& Cells() const { return cells_; }
  size_t CellCount() const { return count_; }
  // The 1-based line of the input the last record (or the one in error)
  // starts on: blank lines and line breaks inside quotes counted.
  int64_t Line() const { return line_; }
  // Empty, or what is wrong with the record at Line(), in Korean; after a
  // failed read, the system's reason.
  const std::string& Error() const { return error_; }
  bool ReadFailed() const { return read_failed_; }
  // Whether the input began with a UTF-8 byte-order mark (known once Next
  // has been called).
  bool HadByteOrderMark() const { return byte_order_mark_; }
  // The bytes taken from the descriptor that records have used up.
  uint64_t Consumed() const { return buffer_start_ + at_; }

 private:
  bool Fill();      // more bytes into the emptied buffer; false at the end or an error
  bool ReadMore();  // more bytes after those in the buffer; the same
  void SkipByteOrderMark();
  std::string& NewCell();

  int fd_;
  size_t cap_;
  std::vector<char> buffer_;
  size_t at_ = 0, end_ = 0;
  uint64_t buffer_start_ = 0;  // how many bytes came before the buffer's first
  bool eof_ = false;
  std::vector<std::string> cells_;
  size_t count_ = 0;
  // 64 bits: a stream of blank lines can pass 2^31 of them.
  int64_t line_ = 0;       // where the current record starts
  int64_t next_line_ = 1;  // the line of the next byte
  std::string error_;
  bool read_failed_ = false;
  bool byte_order_mark_ = false;
};

}  // namespace wendrup
