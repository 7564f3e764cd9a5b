// StrConv on ICU transliterators.
#include "script/ext/str_conv.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

#include "text/sjis.h"

namespace vx::script {

namespace {

// ICU builds a transliterator from its rules on each creation; one of each
// kind is kept for the process.
icu::Transliterator* transliterator(const char* id) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Transliterator* t =
      icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status);
  if (U_FAILURE(status)) {
    delete t;
    return nullptr;
  }
  return t;
}

bool apply(const char* id, icu::UnicodeString& s) {
  static std::map<std::string, std::unique_ptr<icu::Transliterator>> cache;
  auto& slot = cache[id];
  if (!slot) slot.reset(transliterator(id));
  if (!slot) return false;
  slot->transliterate(s);
  return true;
}

bool both(uint32_t flags, uint32_t a, uint32_t b) { return (flags & a) && (flags & b); }

}  // namespace

std::string strConv(std::string_view text, uint32_t flags) {
  using namespace lcmap;
  const uint32_t known = kLowercase | kUppercase | kHiragana | kKatakana | kHalfwidth | kFullwidth;
  if (!(flags & known) || both(flags, kLowercase, kUppercase) ||
      both(flags, kHiragana, kKatakana) || both(flags, kHalfwidth, kFullwidth))
    return std::string(text);
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(sjis::toUtf8(text));
  bool ok = true;
  // Width first, so that half-width katakana become full-width before a
  // kana mapping, and back to half width last.
  if (flags & kFullwidth) ok &= apply("Halfwidth-Fullwidth", s);
  if (flags & kHiragana) ok &= apply("Katakana-Hiragana", s);
  if (flags & kKatakana) ok &= apply("Hiragana-Katakana", s);
  if (flags & kUppercase) s.toUpper();
  if (flags & kLowercase) s.toLower();
  if (flags & kHalfwidth) ok &= apply("Fullwidth-Halfwidth", s);
  if (!ok || s.isEmpty()) return std::string(text);
  std::string utf8;
  s.toUTF8String(utf8);
  return sjis::fromUtf8(utf8);
}

std::u16string ansiToUtf16(std::string_view cp932) {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(sjis::toUtf8(cp932));
  return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()), size_t(s.length()));
}

}  // namespace vx::script
