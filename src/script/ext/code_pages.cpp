// The code-page table, detection and conversion.
#include "script/ext/code_pages.h"

#include <iconv.h>
#include <uchardet/uchardet.h>

#include <cerrno>
#include <string>
#include <memory>
#include <type_traits>

#include "script/ext/hash_catalog.h"

namespace vx::script {

namespace {

// uchardet reports some charsets under names other than iconv's; those are
// listed as extra rows that only detection uses (same number, later row).
// clang-format off
const CodePage kCodePages[] = {
    {932, "CP932", "日本語 (シフト JIS)"},
    {65001, "UTF-8", "Unicode (UTF-8)"},
    {51932, "EUC-JP", "日本語 (EUC)"},
    {50220, "ISO-2022-JP", "日本語 (JIS)"},
    {1200, "UTF-16LE", "Unicode"},
    {1201, "UTF-16BE", "Unicode (Big-Endian)"},
    {12000, "UTF-32LE", "Unicode (UTF-32)"},
    {12001, "UTF-32BE", "Unicode (UTF-32 ビッグ エンディアン)"},
    {65000, "UTF-7", "Unicode (UTF-7)"},
    {20127, "ASCII", "US-ASCII"},
    {1250, "WINDOWS-1250", "中央ヨーロッパ言語 (Windows)"},
    {1251, "WINDOWS-1251", "キリル言語 (Windows)"},
    {1252, "WINDOWS-1252", "西ヨーロッパ言語 (Windows)"},
    {1253, "WINDOWS-1253", "ギリシャ語 (Windows)"},
    {1254, "WINDOWS-1254", "トルコ語 (Windows)"},
    {1255, "WINDOWS-1255", "ヘブライ語 (Windows)"},
    {1256, "WINDOWS-1256", "アラビア語 (Windows)"},
    {1257, "WINDOWS-1257", "バルト言語 (Windows)"},
    {1258, "WINDOWS-1258", "ベトナム語 (Windows)"},
    {874, "CP874", "タイ語 (Windows)"},
    {866, "IBM866", "キリル言語 (DOS)"},
    {20866, "KOI8-R", "キリル言語 (KOI8-R)"},
    {28591, "ISO-8859-1", "西ヨーロッパ言語 (ISO)"},
    {28592, "ISO-8859-2", "中央ヨーロッパ言語 (ISO)"},
    {28595, "ISO-8859-5", "キリル言語 (ISO)"},
    {28597, "ISO-8859-7", "ギリシャ語 (ISO)"},
    {28599, "ISO-8859-9", "トルコ語 (ISO)"},
    {936, "GBK", "簡体字中国語 (GB2312)"},
    {54936, "GB18030", "簡体字中国語 (GB18030)"},
    {950, "BIG5", "繁体字中国語 (Big5)"},
    {949, "CP949", "韓国語"},
    {51949, "EUC-KR", "韓国語 (EUC)"},
    // Detection-only spellings of uchardet.
    {932, "SHIFT_JIS", ""},
    {65001, "UTF-8-SIG", ""},
    {936, "GB2312", ""},
    {949, "UHC", ""},
    {874, "TIS-620", ""},
};
// clang-format on

std::optional<unsigned> byteOrderMark(std::string_view b) {
  // The UTF-32 marks are tested first, because the UTF-32LE mark begins with the UTF-16LE one. A
  // UTF-32LE text would otherwise be taken as UTF-16LE.
  if (b.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4)) return 12000;
  if (b.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4)) return 12001;
  if (b.substr(0, 3) == "\xEF\xBB\xBF") return 65001;
  if (b.substr(0, 2) == "\xFF\xFE") return 1200;
  if (b.substr(0, 2) == "\xFE\xFF") return 1201;
  return std::nullopt;
}

// Closes only a handle that opened. iconv_open returns iconv_t(-1) on failure, and ok() tests for
// that.
struct Iconv {
  iconv_t cd;
  Iconv(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd);
  }
  bool ok() const { return cd != iconv_t(-1); }
};

}  // namespace

const CodePage* findCodePage(unsigned number) {
  // The first matching row wins. The detection-only rows come later, so a number always finds its
  // main row with its display name.
  for (const CodePage& cp : kCodePages)
    if (cp.number == number) return &cp;
  return nullptr;
}

std::optional<unsigned> detectCodePage(std::string_view bytes) {
  // Empty input gives no guess at all.
  if (bytes.empty()) return std::nullopt;
  if (auto bom = byteOrderMark(bytes)) return bom;
  // The detector is freed by uchardet_delete on every return path.
  std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> ud(uchardet_new(),
                                                                              uchardet_delete);
  // A nonzero result means uchardet could not take the data, and detection gives up.
  if (uchardet_handle_data(ud.get(), bytes.data(), bytes.size()) != 0) return std::nullopt;
  uchardet_data_end(ud.get());
  std::string_view name = uchardet_get_charset(ud.get());
  // Every row is searched, the detection-only spellings included. A report of "SHIFT_JIS" thus
  // yields 932.
  for (const CodePage& cp : kCodePages)
    if (sameName(cp.charset, name)) return cp.number;
  return std::nullopt;
}

std::optional<std::string> convertCodePage(unsigned from, unsigned to, std::string_view bytes) {
  const CodePage *src = findCodePage(from), *dst = findCodePage(to);
  // Both numbers must be in the table, since only the table knows their iconv names.
  if (!src || !dst) return std::nullopt;
  // TRANSLIT: a character the target lacks becomes its nearest form or "?",
  // instead of stopping the conversion.
  const std::string target = std::string(dst->charset) + "//TRANSLIT";
  // The second converter turns an ASCII "?" into the target encoding, so the replacement is
  // correct even in UTF-16 or UTF-32 output.
  Iconv cd(target.c_str(), src->charset), question(dst->charset, "ASCII");
  if (!cd.ok() || !question.ok()) return std::nullopt;
  std::string out;
  std::string buf(65536, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  // Runs one iconv call into the 64 KiB buffer and appends whatever it produced. It returns errno
  // on failure and 0 otherwise.
  auto emit = [&](iconv_t c, char** p, size_t* left) {
    char* o = buf.data();
    size_t oLeft = buf.size();
    size_t r = iconv(c, p, left, &o, &oLeft);
    out.append(buf.data(), buf.size() - oLeft);
    return r == size_t(-1) ? errno : 0;
  };
  while (inLeft > 0) {
    int err = emit(cd.cd, &in, &inLeft);
    // E2BIG only means the buffer filled up; that output is already appended, so the loop simply
    // goes on.
    if (err == E2BIG || err == 0) continue;
    // An invalid or cut-off sequence: one "?" for its first byte, then on.
    char q[] = "?";
    char* qp = q;
    size_t qLeft = 1;
    emit(question.cd, &qp, &qLeft);
    // Skipping one byte and retrying resynchronises. A damaged multi-byte sequence may therefore
    // give more than one "?".
    ++in;
    --inLeft;
  }
  emit(cd.cd, nullptr, nullptr);  // the closing shift sequence of stateful encodings
  return out;
}

}  // namespace vx::script
