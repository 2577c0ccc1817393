// Fuzz target: the batch form's CSV reader and rows over any bytes, read
// from a memory file and settled into another, emptied before each input.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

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
  const wendrup::Result<void> settled = wendrup::SettleCsv(in, "입력", out, wendrup::kTaxYear2008);
  close(in);
  // An error names its line.
  const std::string& error = settled.Message();
  if (!settled.Ok() && error.find("번째 줄") == std::string::npos &&
      error.find("비어 있습니다") == std::string::npos)
    std::abort();
  return 0;
}
