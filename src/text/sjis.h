// Shift-JIS (code page 932) text: the one place where bytes of the Japanese
// ANSI code page meet UTF-8. Formula text, data files, settings files and
// script strings are CP932 bytes; everything shown or given to the operating
// system is UTF-8 (or QString, converted from UTF-8 at the widget boundary).
#pragma once

#include <string>
#include <string_view>

namespace vx::sjis {

// True for the first byte of a double-byte CP932 character.
constexpr bool isLeadByte(unsigned char b) noexcept {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// UTF-8 to CP932. A character that CP932 cannot hold becomes '?', and a
// malformed UTF-8 byte becomes '?' too; `lossless` (when given) tells whether
// that happened.
std::string fromUtf8(std::string_view utf8, bool* lossless = nullptr);

// CP932 to UTF-8. A byte sequence that is not CP932 becomes U+FFFD.
std::string toUtf8(std::string_view cp932, bool* lossless = nullptr);

// True when the bytes are valid UTF-8 (used to tell which of the two
// encodings a file was written in).
bool isValidUtf8(std::string_view bytes) noexcept;

}  // namespace vx::sjis
