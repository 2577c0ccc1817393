// The line each id of a batch was first met on, to warn of one repeated.
// It keeps a 64-bit hash of each id and its line, 12 bytes an id in an open
// table, never the ids themselves: two different ids are taken for one
// only when their hashes agree: for a million distinct ids, about once in
// 30 million batches.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace wendrup {

class SeenIds {
 public:
  // The line `id` was first met on, or 0 when it is new; then it is kept
  // with `line`. Lines are kept in 32 bits, so an id first met past line
  // 4,294,967,295 is not kept: its repeats go unwarned.
  int64_t FirstLine(std::string_view id, int64_t line);

 private:
  void Grow();

  std::vector<uint64_t> hashes_;  // 0: an empty place
  std::vector<uint32_t> lines_;
  size_t count_ = 0;
};

}  // namespace wendrup
