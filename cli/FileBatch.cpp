// One row a file, read as the settle tool reads one input file.
#include "cli/FileBatch.h"

#include <memory>
#include <utility>

#include "cli/BatchRows.h"
#include "cli/Command.h"
#include "cli/SeenIds.h"
#include "inputs/SheetFromFields.h"
#include "inputs/EntryWarnings.h"
#include "inputs/InputFile.h"

namespace wendrup {

Result<BatchTotals> SettleFiles(const std::vector<std::string>& paths, const TaxYear* asked,
                                OutputFile& out, BatchMessages& messages, TextEncoding encoding) {
  BatchTotals totals;
  BatchRows rows(encoding);
  SeenIds seen;
  // A sheet for each year the files settle, made when the first needs it.
  std::vector<std::pair<const TaxYear*, std::unique_ptr<SheetFromFields>>> sheets;
  const auto settlement_of = [&](const TaxYear& year) -> SheetFromFields& {
    for (auto& [of, sheet] : sheets)
      if (of == &year) return *sheet;
    return *sheets.emplace_back(&year, std::make_unique<SheetFromFields>(year)).second;
  };
  BatchRows::AppendHeader(out.Buffer());
  const int64_t count = static_cast<int64_t>(paths.size());
  for (int64_t i = 0; i < count; ++i) {
    messages.Progress(i, count, -1.0);
    const std::string& path = paths[i];
    const std::string name = Quoted(path);
    // The name becomes the row's id, so it must be text.
    if (const std::string problem = IdProblem(path); !problem.empty()) {
      messages.Problem(name + ": 파일 이름에 " + problem);
      continue;
    }
    if (const int first = seen.FirstLine(path, static_cast<int>(i + 1)); first != 0)
      messages.Warn(name + ": " + std::to_string(i + 1) + "번째 파일이 " + std::to_string(first) +
                    "번째 파일과 같은 이름입니다");
    const Result<SettledFields> fields = ReadFields(path, /*named=*/true, asked);
    if (!fields.Ok()) {
      messages.Problem(fields.Message());
      continue;
    }
    for (const std::string& warning : EntryWarnings(fields.Value().values))
      messages.Warn(name + ": " + warning);
    if (messages.Problems() > 0) continue;  // nothing will be written: only looked over

    const SettlementSheet& sheet =
        settlement_of(*fields.Value().year).Compute(fields.Value().values);
    if (!rows.Append(path, sheet, out.Buffer())) {
      messages.Problem(name + ": 파일 이름에 CP949로 쓸 수 없는 글자가 있습니다");
      continue;
    }
    totals.Add(sheet[Line67Total]);
    out.FlushIfFull();
    if (!out.Error().empty()) return Failure{out.Error()};
  }
  return totals;
}

}  // namespace wendrup
