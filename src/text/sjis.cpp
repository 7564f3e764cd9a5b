// CP932 <-> UTF-8 through glibc's iconv. One converter per direction and
// thread is opened on first use and kept: iconv_open costs far more than a
// short conversion.
#include "sjis.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace vx::sjis {
namespace {

// Owns one iconv descriptor. Copying is deleted because two copies would close the same descriptor
// twice.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // iconv_open reports failure as (iconv_t)-1; the throw then comes out of the first fromUtf8 or
    // toUtf8 call on a thread.
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; on an input sequence that cannot be converted, skips
  // `skip(rest)` bytes and writes `replacement` instead.
  template <typename Skip>
  std::string convert(std::string_view in, std::string_view replacement, Skip skip,
                      bool* lossless) {
    // Clears any state left by an earlier call that stopped on an error, so every conversion
    // starts fresh.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset shift state
    std::string out;
    // Twice the input plus 8 covers most text. Ten half-width katakana bytes need 30 UTF-8 bytes
    // against 28, so iconv reports E2BIG and the buffer grows to 56.
    out.resize(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t used = 0;
    bool clean = true;
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      size_t dstLeft = out.size() - used;
      size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      // Recomputed from dstLeft after every call, so output written before an error or a full
      // buffer is kept.
      used = out.size() - dstLeft;
      // Success means iconv took all of the input, so srcLeft is 0 here.
      if (rc != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        // The loop resumes at src, where iconv stopped, so nothing is converted twice.
        out.resize(out.size() * 2);
      } else {  // EILSEQ or EINVAL (truncated sequence at the end)
        clean = false;
        // min stops a skip length larger than the bytes that remain.
        size_t n = std::min(srcLeft, skip(std::string_view(src, srcLeft)));
        src += n;
        srcLeft -= n;
        // Grows the buffer for the replacement and the rest of the input. The replace below then
        // overwrites bytes in place and never changes the size.
        out.resize(std::max(out.size(), used + replacement.size() + srcLeft * 2 + 8));
        out.replace(used, replacement.size(), replacement);
        used += replacement.size();
      }
    }
    // Drops the unused tail of the buffer.
    out.resize(used);
    if (lossless) *lossless = clean;
    return out;
  }

 private:
  iconv_t cd_;
};

size_t utf8SequenceLength(std::string_view s) {
  unsigned char b = static_cast<unsigned char>(s[0]);
  // A stray continuation byte (0x80–0xBF) counts as a sequence of 1, so the loop skips it alone.
  size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  // Never skip past a byte that cannot continue the sequence.
  for (size_t i = 1; i < n; ++i)
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
  // Example: "\xE3\x81A" gives n=3, but 'A' is no continuation byte, so 2 is returned and the 'A'
  // is still converted.
  return n;
}

size_t cp932SequenceLength(std::string_view s) {
  // A lead byte in last place has no trail byte, so it is skipped alone; this is the EINVAL case.
  return isLeadByte(static_cast<unsigned char>(s[0])) && s.size() > 1 ? 2 : 1;
}

}  // namespace

std::string fromUtf8(std::string_view utf8, bool* lossless) {
  // thread_local gives each thread its own descriptor, because a descriptor carries shift state
  // between calls.
  thread_local Converter conv("CP932", "UTF-8");
  return conv.convert(utf8, "?", utf8SequenceLength, lossless);
}

std::string toUtf8(std::string_view cp932, bool* lossless) {
  thread_local Converter conv("UTF-8", "CP932");
  // This replacement is U+FFFD written as UTF-8.
  return conv.convert(cp932, "\xEF\xBF\xBD", cp932SequenceLength, lossless);
}

bool isValidUtf8(std::string_view bytes) noexcept {
  size_t i = 0;
  while (i < bytes.size()) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    size_t n;
    uint32_t cp;
    // ASCII bytes are always valid on their own.
    if (b < 0x80) {
      ++i;
      continue;
    }
    if ((b & 0xE0) == 0xC0) {
      n = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      n = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      n = 4;
      cp = b & 0x07;
    } else
      return false;
    // A sequence cut off by the end of the input is invalid.
    if (i + n > bytes.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      unsigned char c = static_cast<unsigned char>(bytes[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past U+10FFFF. For example, C0 80 decodes to
    // 0, below 0x80, and F4 90 80 80 decodes to 0x110000.
    static constexpr uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

}  // namespace vx::sjis
