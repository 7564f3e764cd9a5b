// Quoted strings: QuotedStr, AnsiQuotedStr, AnsiExtractQuotedStr,
// AnsiDequotedStr. A quote inside is doubled; double-byte characters are
// stepped over whole, so a trail byte never counts as a quote.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::rtl {

std::string quotedStr(std::string_view s);
std::string ansiQuotedStr(std::string_view s, char quote);
// Reads the quoted text starting at `pos` (0-based) and moves `pos` past
// the closing quote (or to the end). Empty, with `pos` kept, when the text
// at `pos` does not start with the quote.
std::string ansiExtractQuotedStr(std::string_view s, std::size_t& pos, char quote);
// The unquoted text; `s` itself when it is not quoted.
std::string ansiDequotedStr(std::string_view s, char quote);

}  // namespace vx::rtl
