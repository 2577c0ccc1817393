// What an operation that can fail gives back: its value, or what went wrong
// in Korean, ready for a message. Here in the engine, standard library only,
// so that every layer gives its failures back the same way.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace wendrup {

// What went wrong. `error` is the system's error number where a caller
// words the system's reason itself (a failed write); 0 otherwise.
struct Failure {
  std::string message;
  int error = 0;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : failure_(std::move(failure)) {}

  bool Ok() const { return value_.has_value(); }
  // Only when Ok().
  const T& Value() const { return *value_; }
  T& Value() { return *value_; }
  // Empty when Ok().
  const std::string& Message() const { return failure_.message; }
  int Error() const { return failure_.error; }
  // What went wrong, to be handed on as another Result: only when not Ok().
  const Failure& Fault() const { return failure_; }

 private:
  std::optional<T> value_;
  Failure failure_;
};

// An operation that gives nothing back but whether it succeeded.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)), ok_(false) {}

  bool Ok() const { return ok_; }
  const std::string& Message() const { return failure_.message; }
  int Error() const { return failure_.error; }
  const Failure& Fault() const { return failure_; }

 private:
  Failure failure_;
  bool ok_ = true;
};

}  // namespace wendrup
