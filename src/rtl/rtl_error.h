// The one exception type of the run-time library. It carries the Pascal
// exception class a script sees (EConvertError, EStringListError, ...) and
// Delphi's message text, so the engine can raise the matching script
// exception without knowing which routine failed.
#pragma once

#include <stdexcept>
#include <string>

namespace vx::rtl {

class RtlError : public std::runtime_error {
 public:
  RtlError(std::string className, const std::string& message)
      : std::runtime_error(message), className_(std::move(className)) {}

  // The Pascal class name, e.g. "EConvertError".
  const std::string& className() const noexcept { return className_; }

 private:
  std::string className_;
};

// Shorthands for the classes raised here.
inline RtlError convertError(const std::string& message) {
  return RtlError("EConvertError", message);
}

}  // namespace vx::rtl
