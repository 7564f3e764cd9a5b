// Reading a number as spoken Japanese, in hiragana: the integer part in
// groups of four digits under 万, 億, 兆, ..., the decimals digit by digit.
#pragma once

#include <string>
#include <string_view>

namespace vx::speech {

// Reads a number as displayed without its digit-group commas and sign, such
// as "1234.5" or "1.5E+20". Characters that are not part of a number are kept
// as they are; an empty text reads as nothing.
std::string readJapaneseNumber(std::string_view text);

}  // namespace vx::speech
