// Phonetic notation to reading text.
#include "app/speech/phonetic_reading.h"

#include "app/speech/japanese_number.h"

namespace vx::speech {
namespace {

constexpr char32_t kKatakanaFirst = U'ァ';
constexpr char32_t kKatakanaLast = U'ヶ';
constexpr char32_t kKanaOffset = U'ァ' - U'ぁ';

// Decodes one UTF-8 character at pos (a malformed byte is taken as itself).
char32_t decode(std::string_view s, std::size_t& pos) {
  const unsigned char b = s[pos];
  // The sequence length comes from the lead byte: 0xE3, as in kana, takes two more bytes. Each
  // following byte contributes its low six bits.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  // The condition covers a sequence whose last needed byte would lie past the end.
  if (pos + extra >= s.size()) extra = 0;  // cut short: take the byte alone
  // 0x3F >> extra keeps the lead byte's payload: with two extra bytes, its low four bits.
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  ++pos;
  for (int i = 0; i < extra; ++i) c = (c << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
  return c;
}

void encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Plain notation, without number tags.
void readMarks(std::string_view notation, std::string& out) {
  // Holds the last character written out, so that runs of ー collapse to one.
  char32_t previous = 0;
  for (std::size_t pos = 0; pos < notation.size();) {
    char32_t c = decode(notation, pos);
    switch (c) {
      case U'\'':
      case U'+':
      case U';':
      // These marks are dropped without output and leave previous unchanged.
      case U'_': continue;
      case U'/': out += ' '; continue;
      case U',': c = U'、'; break;
      case U'ー':
        if (previous == U'ー') continue;
        break;
      default:
        // Katakana move to the matching hiragana by one fixed offset, so カ becomes か. ー lies
        // outside this range and stays as it is.
        if (c >= kKatakanaFirst && c <= kKatakanaLast) c -= kKanaOffset;
    }
    encode(c, out);
    previous = c;
  }
}

}  // namespace

std::string toReading(std::string_view notation) {
  std::string out;
  for (;;) {
    // The inside of each tag is read as a number and the text before it as marks. An open tag with
    // no close stops the loop, and the rest, tag included, is read as marks.
    const std::size_t open = notation.find(kNumberTagOpen);
    if (open == std::string_view::npos) break;
    const std::size_t valueStart = open + kNumberTagOpen.size();
    const std::size_t close = notation.find(kNumberTagClose, valueStart);
    if (close == std::string_view::npos) break;
    readMarks(notation.substr(0, open), out);
    out += readJapaneseNumber(notation.substr(valueStart, close - valueStart));
    notation.remove_prefix(close + kNumberTagClose.size());
  }
  readMarks(notation, out);
  return out;
}

}  // namespace vx::speech
