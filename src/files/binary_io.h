// Little-endian 32-bit integers and length-delimited byte strings, the two
// things the data file and the binary settings file are made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vx::files {

// Reads from a buffer it does not own. Every read is bounds-checked; reading
// past the end throws FileError with the message given at construction, so a
// short or damaged file is refused with the caller's own wording.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, std::string failureMessage)
      : bytes_(bytes), failure_(std::move(failureMessage)) {}

  std::int32_t int32();
  std::string bytes(std::size_t n);
  void skip(std::size_t n);

  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  void seek(std::size_t offset);
  [[noreturn]] void fail() const;

 private:
  std::string_view bytes_;
  std::string failure_;
  std::size_t pos_ = 0;
};

void appendInt32(std::string& out, std::int32_t v);

}  // namespace vx::files
