// Fuzz target: the batch form's CSV reader and rows over any bytes, read
// from a memory file and settled into another, emptied before each input.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/CsvBatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int sink = memfd_create("csv-out", MFD_CLOEXEC);
  if (sink >= 0 && (ftruncate(sink, 0) != 0 || lseek(sink, 0, SEEK_SET) != 0)) std::abort();
  const int in = memfd_create("csv", MFD_CLOEXEC);
  if (in < 0 || sink < 0) std::abort();
  for (size_t done = 0; done < size;) {
    const ssize_t n = write(in, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  lseek(in, 0, SEEK_SET);
  wendrup::OutputFile out(sink, "csv-out");
  static const int told = memfd_create("csv-messages", MFD_CLOEXEC);
  if (told < 0 || ftruncate(told, 0) != 0 || lseek(told, 0, SEEK_SET) != 0) std::abort();
  {
    wendrup::BatchMessages messages(told);
    const wendrup::Result<wendrup::BatchTotals> settled =
        wendrup::SettleCsv(in, "입력", out, wendrup::kTaxYear2008, messages);
    if (!settled.Ok()) std::abort();  // a memory file takes every write
    messages.Finish(settled.Value());
  }
  close(in);
  // Every problem names its line (or says the input is empty).
  std::string text(static_cast<size_t>(lseek(told, 0, SEEK_END)), '\0');
  if (pread(told, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) std::abort();
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos) std::abort();  // whole lines only
    const std::string_view line(text.data() + at, end - at);
    const bool named = line.find("번째 줄") != std::string_view::npos ||
                       line.find("비어 있습니다") != std::string_view::npos ||
                       line.find("그 밖에 문제가") != std::string_view::npos;
    if (!line.starts_with("주의: ") && !(line.starts_with("wendrup-settle: ") && named))
      std::abort();
    at = end + 1;
  }
  return 0;
}
