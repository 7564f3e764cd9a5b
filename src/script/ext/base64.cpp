// Base64 encoding and decoding, masked and standard.
#include "script/ext/base64.h"

#include <array>
#include <cstdint>

namespace vx::script {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each alphabet character maps back to its 6-bit value. Every other byte, "=" included, stays 0,
// so a stray character decodes as "A" would.
constexpr std::array<uint8_t, 256> decodeTable() {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 64; ++i) t[uint8_t(kAlphabet[i])] = uint8_t(i);
  return t;
}
constexpr std::array<uint8_t, 256> kDecode = decodeTable();

std::string encode(std::string_view bytes, unsigned char mask) {
  std::string out;
  // Every started group of three bytes gives four characters. For example, 4 bytes give
  // 4*((4+2)/3) = 8 characters, the second group padded.
  out.resize(4 * ((bytes.size() + 2) / 3));
  char* o = out.data();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size(), i = 0;
  // Three masked bytes make one 24-bit value, which is cut into four 6-bit alphabet indices, high
  // bits first.
  for (; i + 3 <= n; i += 3) {
    uint32_t v =
        uint32_t(p[i] ^ mask) << 16 | uint32_t(p[i + 1] ^ mask) << 8 | uint32_t(p[i + 2] ^ mask);
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = kAlphabet[v & 63];
  }
  // One byte is left over. Its 8 bits fill two characters, and two "=" complete the group.
  if (n - i == 1) {
    uint32_t v = uint32_t(p[i] ^ mask) << 16;
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = '=';
    *o++ = '=';
  } else if (n - i == 2) {
    // Two bytes are left over. Their 16 bits fill three characters, and one "=" completes the
    // group.
    uint32_t v = uint32_t(p[i] ^ mask) << 16 | uint32_t(p[i + 1] ^ mask) << 8;
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = '=';
  }
  return out;
}

std::string decodeGroups(std::string_view text, unsigned char mask) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  // Only whole groups of four are read, so a trailing one to three characters give nothing.
  for (size_t i = 0; i + 4 <= text.size(); i += 4) {
    const char* g = text.data() + i;
    uint32_t v = uint32_t(kDecode[uint8_t(g[0])]) << 18 | uint32_t(kDecode[uint8_t(g[1])]) << 12 |
                 uint32_t(kDecode[uint8_t(g[2])]) << 6 | uint32_t(kDecode[uint8_t(g[3])]);
    // A group with "=" in third place held one byte; with "=" only in fourth place it held two.
    // With mask 0, "QQ==" has v = 16<<18 | 16<<12 = 0x410000 and gives the single byte 0x41.
    int count = g[2] == '=' ? 1 : g[3] == '=' ? 2 : 3;
    // XORing with the mask after unpacking undoes the XOR that encode applied before packing.
    out += char(uint8_t(v >> 16) ^ mask);
    if (count > 1) out += char(uint8_t(v >> 8) ^ mask);
    if (count > 2) out += char(uint8_t(v) ^ mask);
  }
  return out;
}

}  // namespace

std::string maskedBase64Encode(std::string_view text) {
  // find returns npos when there is no zero byte, and substr then keeps the whole text.
  return encode(text.substr(0, text.find('\0')), kBase64Mask);
}

std::string maskedBase64Decode(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  // Only the first run without spaces is decoded. For example, "  QQ== xx" decodes "QQ==" alone.
  return decodeGroups(text.substr(0, text.find(' ')), kBase64Mask);
}

std::string base64Encode(std::string_view bytes) { return encode(bytes, 0); }
std::string base64Decode(std::string_view text) { return decodeGroups(text, 0); }

}  // namespace vx::script
