// The CSV state machine over a refilled buffer.
#include "inputs/CsvReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "inputs/InputFile.h"

namespace wendrup {

// The buffer size does not limit a record: bytes are copied into cells as they are read, so a
// record may span several refills.
CsvReader::CsvReader(int fd, size_t record_cap) : fd_(fd), cap_(record_cap), buffer_(1 << 16) {}

bool CsvReader::ReadMore() {
  for (;;) {
    // Appends after end_, so there must be room left; a full buffer would make read return 0 and
    // look like the end of the input.
    const ssize_t n = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = std::strerror(errno);
      read_failed_ = true;
      return false;
    }
    end_ += static_cast<size_t>(n);
    eof_ = n == 0;
    return n > 0;
  }
}

bool CsvReader::Fill() {
  if (eof_ || !error_.empty()) return false;
  // Drops the whole buffer, so it may be called only when at_ has reached end_. The dropped bytes
  // are added first, which keeps Consumed() right.
  buffer_start_ += end_;
  at_ = end_ = 0;
  return ReadMore();
}

void CsvReader::SkipByteOrderMark() {
  // Excel's "CSV UTF-8" starts with one; it may come in more than one read.
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  while (end_ < kMark.size() && !eof_ && error_.empty() && ReadMore()) {
  }
  // Without a full mark at_ stays 0, and the bytes read while looking are parsed as data.
  byte_order_mark_ = std::string_view(buffer_.data(), end_).substr(0, kMark.size()) == kMark;
  if (byte_order_mark_) at_ = kMark.size();
}

std::string& CsvReader::NewCell() {
  // Grows the vector only when past its earlier size. Old cells remain beyond count_, so readers
  // must go by CellCount() and not Cells().size().
  if (count_ == cells_.size()) cells_.emplace_back();
  std::string& cell = cells_[count_++];
  cell.clear();
  return cell;
}

bool CsvReader::Next() {
  enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted, CarriageReturn };
  count_ = 0;
  if (!error_.empty()) return false;
  if (line_ == 0) SkipByteOrderMark();  // nothing read yet
  size_t size = 0;
  State state = State::CellStart;
  std::string* cell = nullptr;
  bool any = false;          // the record has begun; empty lines are skipped
  bool after_comma = false;  // a comma ended the last cell, so one more follows
  // At a line break or the end: false for an empty line, which is skipped.
  const auto end_record = [&] {
    // The line "a," has two cells, the second empty, and no character follows the comma to create
    // it.
    if (after_comma) NewCell();
    return any;
  };
  for (;;) {
    if (at_ == end_ && !Fill()) {
      if (!error_.empty()) return false;
      if (state == State::Quoted) {
        error_ = "따옴표가 닫히지 않았습니다";
        return false;
      }
      // The last record needs no line break. In the other states end_record adds a cell owed after
      // a comma and tells a record from an empty line.
      return state == State::Unquoted || state == State::QuoteInQuoted || end_record();
    }
    const char c = buffer_[at_++];
    if (!any) line_ = next_line_;  // till the record begins: blank lines are skipped
    // Counted before the state is looked at, so line breaks inside quotes count too.
    if (c == '\n') ++next_line_;
    if (c == '\0') {
      error_ = "NUL 바이트가 있습니다: 텍스트 파일이 아닙니다";
      return false;
    }
    // Counts quotes, commas and line breaks as well as cell text.
    if (++size > cap_) {
      error_ = "줄이 너무 깁니다 (" + std::to_string(cap_) + " 바이트까지)";
      return false;
    }
    switch (state) {
      case State::CellStart:
        if (c == ',') {
          // A comma where a cell should start means an empty cell: ",," makes two here and a third
          // at the line's end.
          NewCell(), any = after_comma = true;
        } else if (c == '\r') {
          state = State::CarriageReturn;
        } else if (c == '\n') {
          if (end_record()) return true;
          // An empty line's bytes must not count against the next record's cap.
          size = 0;
        } else {
          cell = &NewCell(), any = true, after_comma = false;
          if (c == '"')
            state = State::Quoted;
          else
            cell->push_back(c), state = State::Unquoted;
        }
        break;
      case State::Unquoted:
        if (c == ',') {
          state = State::CellStart, after_comma = true;
        } else if (c == '\n') {
          return true;
        } else if (c == '\r') {
          state = State::CarriageReturn;
        } else if (c == '"') {
          error_ = "따옴표로 싸지 않은 칸 안에 따옴표가 있습니다";
          return false;
        } else {
          cell->push_back(c);
        }
        break;
      case State::Quoted:
        if (c == '"')
          state = State::QuoteInQuoted;
        else
          cell->push_back(c);
        break;
      case State::QuoteInQuoted:
        if (c == '"') {
          // A doubled quote stands for one and the cell goes on: "a""b" is read as a"b.
          cell->push_back('"'), state = State::Quoted;
        } else if (c == ',') {
          state = State::CellStart, after_comma = true;
        } else if (c == '\n') {
          return true;
        } else if (c == '\r') {
          state = State::CarriageReturn;
        } else {
          error_ = "닫는 따옴표 뒤에는 쉼표나 줄바꿈이 와야 합니다";
          return false;
        }
        break;
      case State::CarriageReturn:
        if (c != '\n') {
          error_ = kBareCarriageReturn;
          return false;
        }
        // A record ending in CRLF returns here, while an empty CRLF line starts over.
        if (end_record()) return true;
        size = 0;
        state = State::CellStart;
        break;
    }
  }
}

}  // namespace wendrup
