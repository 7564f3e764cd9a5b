// The one way a host routine's failure reaches a script. Script exceptions
// pass through unchanged (their class is the one the routine chose); every
// C++ failure becomes the script exception of its kind:
//   files::FileError    EFOpenError for a read, EFCreateError for a write
//   rtl::RtlError       the Pascal class it names
//   HostError           the class it carries
//   std::bad_alloc      EOutOfMemory
//   std::out_of_range   ERangeError
//   anything else       Exception, with its message
// Messages reach the script in its code page.
#pragma once

#include <stdexcept>
#include <string>

#include "pascal/pascal.h"

namespace vx::script {

// A host object's failure that names its script exception class; the
// message is UTF-8, as the window would show it.
class HostError : public std::runtime_error {
 public:
  explicit HostError(const std::string& message, std::string cls = "Exception")
      : std::runtime_error(message), exceptionClass(std::move(cls)) {}
  std::string exceptionClass;
};

// Call inside a catch block: throws the script exception for the exception
// being handled.
[[noreturn]] void rethrowForScript();

// A native routine whose failures reach the script as above.
template <class F>
pascal::NativeRoutine hostRoutine(F body) {
  return [body = std::move(body)](pascal::Call& call) {
    try {
      body(call);
    } catch (...) {
      rethrowForScript();
    }
  };
}

}  // namespace vx::script
