// Line breaks in text: AdjustLineBreaks and WrapText.
#pragma once

#include <string>
#include <string_view>

namespace vx::rtl {

enum class TextLineBreakStyle { LF, CRLF };

// Every CR, LF, CRLF and LFCR becomes the style's break (CRLF by default,
// as on Windows).
std::string adjustLineBreaks(std::string_view s,
                             TextLineBreakStyle style = TextLineBreakStyle::CRLF);

// Breaks `line` after one of `breakChars` so that lines stay within
// `maxCol` columns where possible. Text inside '...' or "..." is never
// broken; an existing `breakStr` in the text starts a new line.
std::string wrapText(std::string_view line, std::string_view breakStr = "\r\n",
                     std::string_view breakChars = " -\t", int maxCol = 45);

}  // namespace vx::rtl
