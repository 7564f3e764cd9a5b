/*
 * Orders CP932 texts with an ICU collator opened for Japanese, or for the root collation if that
 * fails, at secondary strength. Both compare and sortKey convert through UTF-8 to UTF-16 for ICU;
 * when no collator could be opened at all they fall back to the byte order of the UTF-8 text.
 */
#include "controls/grid/collation.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <vector>

#include "text/sjis.h"

namespace vx::grid {

struct Collation::Impl {
  UCollator* collator = nullptr;
  std::u16string utf16(std::string_view cp932) const {
    const std::string utf8 = sjis::toUtf8(cp932);
    // A UTF-16 text never has more units than its UTF-8 form has bytes, so one pass fits; bad
    // bytes become U+FFFD and a failed conversion gives an empty text.
    std::u16string out(utf8.size() + 1, u'\0');
    int32_t len = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                         &len, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                         &err);
    out.resize(U_SUCCESS(err) ? len : 0);
    return out;
  }
};

Collation::Collation() : impl_(std::make_unique<Impl>()) {
  UErrorCode err = U_ZERO_ERROR;
  impl_->collator = ucol_open("ja", &err);
  if (U_FAILURE(err)) {
    err = U_ZERO_ERROR;
    impl_->collator = ucol_open("", &err);  // the root collation still orders letters and kana
  }
  if (impl_->collator) ucol_setStrength(impl_->collator, UCOL_SECONDARY);
}

Collation::~Collation() {
  if (impl_->collator) ucol_close(impl_->collator);
}

int Collation::compare(std::string_view a, std::string_view b) const {
  if (!impl_->collator) return sjis::toUtf8(a).compare(sjis::toUtf8(b));
  const std::u16string ua = impl_->utf16(a), ub = impl_->utf16(b);
  return ucol_strcoll(impl_->collator, reinterpret_cast<const UChar*>(ua.data()),
                      static_cast<int32_t>(ua.size()), reinterpret_cast<const UChar*>(ub.data()),
                      static_cast<int32_t>(ub.size()));
}

std::string Collation::sortKey(std::string_view text) const {
  if (!impl_->collator) return sjis::toUtf8(text);
  const std::u16string u = impl_->utf16(text);
  // A first guess at the key size; when it is too small ucol_getSortKey returns the length it
  // needs, terminating zero included, and the second call gets exactly that.
  std::string key(u.size() * 4 + 16, '\0');
  const auto* src = reinterpret_cast<const UChar*>(u.data());
  int32_t n =
      ucol_getSortKey(impl_->collator, src, static_cast<int32_t>(u.size()),
                      reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
  if (n > static_cast<int32_t>(key.size())) {
    key.resize(n);
    n = ucol_getSortKey(impl_->collator, src, static_cast<int32_t>(u.size()),
                        reinterpret_cast<uint8_t*>(key.data()), n);
  }
  key.resize(n > 0 ? n - 1 : 0);  // without the terminating zero
  return key;
}

}  // namespace vx::grid
