// Japanese number reading.
#include "app/speech/japanese_number.h"

#include <array>
#include <cctype>

namespace vx::speech {
namespace {

// Indexed by the digit's value: kDigit[4] is よん and kDigit[9] is きゅう.
constexpr std::array<const char*, 10> kDigit = {"ぜろ", "いち", "に",   "さん", "よん",
                                                "ご",   "ろく", "なな", "はち", "きゅう"};

// Units of the four-digit groups, lowest first. Longer integer parts than
// these cover are read digit by digit rather than with an invented unit.
constexpr std::array<const char*, 6> kGroupUnit = {"", "まん", "おく", "ちょう", "けい", "がい"};
// Four digits per unit, so 12345678 splits into 1234 under まん and 5678 under no unit.
constexpr std::size_t kGroupDigits = 4;

// Expects ASCII digits only; each is turned into its index by subtracting '0'.
std::string readDigits(std::string_view digits) {
  std::string out;
  for (char c : digits) out += kDigit[c - '0'];
  return out;
}

// The ones place of a group, which changes its sound before 兆 and 京
// (いっちょう, はっけい, ...).
std::string onesBefore(int d, std::size_t unit) {
  // Unit 3 is ちょう and unit 4 is けい. For example, 1 before ちょう gives いっちょう and 6 before けい gives
  // ろっけい.
  const bool geminates = unit == 3 || unit == 4;
  if (geminates && d == 1) return "いっ";
  if (geminates && d == 8) return "はっ";
  if (unit == 4 && d == 6) return "ろっ";
  return kDigit[d];
}

// One group of up to four digits, value 1..9999, followed by its unit.
std::string readGroup(int value, std::size_t unit) {
  // 3806 splits into thousands 3, hundreds 8, tens 0 and ones 6.
  const int thousands = value / 1000, hundreds = value / 100 % 10;
  const int tens = value / 10 % 10, ones = value % 10;
  std::string out;
  // A lone 1 in the thousands reads せん in the lowest group but いっせん under a unit: 1000 gives せん,
  // and 10000000 gives いっせんまん.
  if (thousands == 1)
    out += unit > 0 ? "いっせん" : "せん";
  else if (thousands == 3)
    out += "さんぜん";
  else if (thousands == 8)
    out += "はっせん";
  else if (thousands > 0)
    out += std::string(kDigit[thousands]) + "せん";
  if (hundreds == 1)
    out += "ひゃく";
  else if (hundreds == 3)
    out += "さんびゃく";
  else if (hundreds == 6)
    out += "ろっぴゃく";
  else if (hundreds == 8)
    out += "はっぴゃく";
  else if (hundreds > 0)
    out += std::string(kDigit[hundreds]) + "ひゃく";
  // Tens shorten to じゅっ only when they end the group and the unit geminates: 10 before ちょう reads
  // じゅっちょう.
  const bool tensBeforeGeminate = ones == 0 && (unit == 3 || unit == 4);
  if (tens == 1)
    out += tensBeforeGeminate ? "じゅっ" : "じゅう";
  else if (tens > 0)
    out += std::string(kDigit[tens]) + (tensBeforeGeminate ? "じゅっ" : "じゅう");
  if (ones > 0) out += onesBefore(ones, unit);
  return out + kGroupUnit[unit];
}

// Leading zeros are dropped down to one digit. An empty run reads as nothing, which lets
// readDecimal supply the integer part for ".5".
std::string readInteger(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.empty()) return "";
  if (digits == "0") return kDigit[0];
  // Groups are counted rounding up, so 9 digits make 3 groups. More than six groups (over 24
  // digits) are read digit by digit.
  const std::size_t groups = (digits.size() + kGroupDigits - 1) / kGroupDigits;
  if (groups > kGroupUnit.size()) return readDigits(digits);
  std::string out;
  // The highest group takes the leftover digits. For 123456789, end starts at 1, giving the groups
  // "1", "2345" and "6789" under おく, まん and no unit.
  std::size_t end = digits.size() - (groups - 1) * kGroupDigits;
  std::size_t start = 0;
  for (std::size_t unit = groups; unit-- > 0;) {
    int value = 0;
    for (std::size_t i = start; i < end; ++i) value = value * 10 + (digits[i] - '0');
    // Zero groups are skipped along with their unit: 100000001 reads いちおくいち.
    if (value > 0) out += readGroup(value, unit);
    start = end;
    end += kGroupDigits;
  }
  return out;
}

std::size_t digitRun(std::string_view text, std::size_t from) {
  std::size_t to = from;
  while (to < text.size() && std::isdigit(static_cast<unsigned char>(text[to]))) ++to;
  return to;
}

// A plain number: integer digits, optionally "." and decimals.
std::string readDecimal(std::string_view text, std::size_t& pos) {
  // A number that starts with a point, as in ".5", gets ぜろ as its integer part and reads ぜろてんご.
  const std::size_t intEnd = digitRun(text, pos);
  std::string out = readInteger(text.substr(pos, intEnd - pos));
  pos = intEnd;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fracEnd = digitRun(text, pos + 1);
    if (out.empty()) out = kDigit[0];
    out += "てん" + readDigits(text.substr(pos + 1, fracEnd - pos - 1));
    pos = fracEnd;
  }
  return out;
}

// "E+20" after a mantissa: times ten to the power.
bool readExponent(std::string_view text, std::size_t& pos, std::string& out) {
  std::size_t p = pos;
  if (p >= text.size() || (text[p] != 'E' && text[p] != 'e')) return false;
  ++p;
  bool negative = false;
  // Only '-' sets negative; a '+' is just stepped over.
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  const std::size_t end = digitRun(text, p);
  // With no digits after the E and its sign, nothing is consumed, and the caller copies the E as a
  // plain character.
  if (end == p) return false;
  out += "かけるじゅうの";
  if (negative) out += "まいなす";
  out += readInteger(text.substr(p, end - p)) + "じょう";
  pos = end;
  return true;
}

}  // namespace

std::string readJapaneseNumber(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    // A point starts a number only when a digit follows it; otherwise it is copied like any other
    // byte.
    const bool startsNumber = std::isdigit(static_cast<unsigned char>(c)) ||
                              (c == '.' && pos + 1 < text.size() &&
                               std::isdigit(static_cast<unsigned char>(text[pos + 1])));
    if (startsNumber) {
      out += readDecimal(text, pos);
      readExponent(text, pos, out);
    } else {
      // Other bytes pass one at a time and in order, so multi-byte UTF-8 characters come through
      // whole.
      out += c;
      ++pos;
    }
  }
  return out;
}

}  // namespace vx::speech
