// Windows code pages: detection of a text's code page (uchardet) and
// conversion between two code pages (iconv), for DetectCodePage and
// ConvertCharset. The table below names each code page three ways: its
// Windows number, the charset names uchardet reports and iconv takes, and
// the name Japanese Windows shows for it (what DetectCodePage returns).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx::script {

struct CodePage {
  unsigned number;          // 932, 65001, ...
  const char* charset;      // iconv's name; also matched against uchardet's
  const char* displayName;  // UTF-8
};

// The known code pages; nullptr for a number not in the table.
const CodePage* findCodePage(unsigned number);

// The code page of the bytes: a byte-order mark decides first, then
// uchardet. nullopt when nothing fits.
std::optional<unsigned> detectCodePage(std::string_view bytes);

// The bytes re-encoded; a byte sequence the source code page does not hold
// becomes "?". nullopt for an unknown code page.
std::optional<std::string> convertCodePage(unsigned from, unsigned to, std::string_view bytes);

}  // namespace vx::script
