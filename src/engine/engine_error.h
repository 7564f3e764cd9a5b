// The engine's one error type: every fault of reading, evaluating, calling a
// function or reading an identifier is raised as an EngineError carrying only
// its Japanese message (CP932 bytes, see messages.h).
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace vx {

class EngineError : public std::exception {
 public:
  explicit EngineError(std::string_view message) : message_(message) {}

  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

[[noreturn]] inline void raise(std::string_view message) { throw EngineError(message); }

}  // namespace vx
