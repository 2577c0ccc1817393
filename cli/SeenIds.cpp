// Linear probing over a power-of-two table kept at most half full.
#include "cli/SeenIds.h"

#include <functional>

namespace wendrup {
namespace {

// Recognises a repeated id by its hash alone, probing from the hash's low bits until the same hash
// or an empty place turns up. FirstLine calls Grow before it probes, so an empty place exists and
// its loop ends.
uint64_t HashOf(std::string_view id) {
  const uint64_t h = std::hash<std::string_view>{}(id);
  return h == 0 ? 1 : h;  // 0 marks an empty place
}

}  // namespace

int64_t SeenIds::FirstLine(std::string_view id, int64_t line) {
  // An empty table grows to 1024 places; the 513th id gives 2 * 513 = 1026 and doubles it.
  if (2 * (count_ + 1) > hashes_.size()) Grow();
  const uint64_t hash = HashOf(id);
  const size_t mask = hashes_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    if (hashes_[at] == hash) return lines_[at];
    if (hashes_[at] == 0) {
      if (line > static_cast<int64_t>(UINT32_MAX)) return 0;
      hashes_[at] = hash;
      lines_[at] = static_cast<uint32_t>(line);
      ++count_;
      return 0;
    }
  }
}

void SeenIds::Grow() {
  std::vector<uint64_t> hashes(hashes_.empty() ? 1024 : 2 * hashes_.size(), 0);
  std::vector<uint32_t> lines(hashes.size(), 0);
  const size_t mask = hashes.size() - 1;
  for (size_t i = 0; i < hashes_.size(); ++i) {
    if (hashes_[i] == 0) continue;
    // The place depends on the mask, so each hash is probed for anew.
    size_t at = hashes_[i] & mask;
    while (hashes[at] != 0) at = (at + 1) & mask;
    hashes[at] = hashes_[i];
    lines[at] = lines_[i];
  }
  hashes_.swap(hashes);
  lines_.swap(lines);
}

}  // namespace wendrup
