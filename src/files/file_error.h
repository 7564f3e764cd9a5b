// The one failure of this module: a file that cannot be read as what it should
// be, or cannot be written. The message is Japanese, UTF-8, ready to be shown.
#pragma once

#include <stdexcept>
#include <string>

namespace vx::files {

// Which way the file failed: scripts see a failed read as EFOpenError and a
// failed write as EFCreateError.
enum class FileFailure { Read, Write };

class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& message, FileFailure failure = FileFailure::Read)
      : std::runtime_error(message), failure_(failure) {}
  FileFailure failure() const noexcept { return failure_; }

 private:
  FileFailure failure_;
};

}  // namespace vx::files
