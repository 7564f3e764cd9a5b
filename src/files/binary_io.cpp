#include "files/binary_io.h"

#include "files/file_error.h"

namespace vx::files {

std::int32_t ByteReader::int32() {
  if (remaining() < 4) fail();
  std::uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(bytes_[pos_ + i]);
  pos_ += 4;
  return static_cast<std::int32_t>(u);
}

std::string ByteReader::bytes(std::size_t n) {
  if (remaining() < n) fail();
  std::string s(bytes_.substr(pos_, n));
  pos_ += n;
  return s;
}

void ByteReader::skip(std::size_t n) {
  if (remaining() < n) fail();
  pos_ += n;
}

void ByteReader::seek(std::size_t offset) {
  if (offset > bytes_.size()) fail();
  pos_ = offset;
}

void ByteReader::fail() const { throw FileError(failure_); }

void appendInt32(std::string& out, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

}  // namespace vx::files
