// The one failure of this module: a file that cannot be read as what it should
// be, or cannot be written. The message is Japanese, UTF-8, ready to be shown.
#pragma once

#include <stdexcept>
#include <string>

namespace vx::files {

class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vx::files
