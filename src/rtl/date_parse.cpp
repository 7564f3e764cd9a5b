// A small scanner after Delphi's ScanDate and ScanTime.
#include "rtl/date_parse.h"

#include <cctype>

#include "rtl/case_mapping.h"
#include "rtl/rtl_error.h"

namespace vx::rtl {

namespace {

// Delphi reads at most four digits per number.
constexpr int kMaxNumberDigits = 4;

enum class DateOrder { MDY, DMY, YMD };

// The order of the first of d, m and y in the short date format decides.
DateOrder dateOrder(std::string_view format) {
  // Only the first of d, m and y counts: "yyyy/mm/dd" gives YMD and "dd.mm.yy" gives DMY. A format
  // with none of them gives MDY.
  for (char c : format) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
      case 'D': return DateOrder::DMY;
      case 'Y': return DateOrder::YMD;
      case 'M': return DateOrder::MDY;
      default: break;
    }
  }
  return DateOrder::MDY;
}

// Reads the string in one forward pass, since pos_ only advances. Each token reader skips leading
// spaces. date() then time() may run on the same scanner, as tryStrToDateTime does.
class Scanner {
 public:
  Scanner(std::string_view s, const FormatSettings& fs) : s_(s), fs_(fs) {}

  bool atEnd() {
    blanks();
    // Trailing spaces count as the end.
    return pos_ >= s_.size();
  }

  std::optional<TDateTime> date() {
    int n1, n2, n3, len1, len3, unused;
    // A date needs at least two numbers joined by the date separator.
    if (!number(n1, len1) || !literal(fs_.dateSeparator) || !number(n2, unused))
      return std::nullopt;
    int year, month, day;
    const DateOrder order = dateOrder(fs_.shortDateFormat);
    if (literal(fs_.dateSeparator)) {
      if (!number(n3, len3)) return std::nullopt;
      int yearLen = len3;
      switch (order) {
        case DateOrder::MDY: year = n3, month = n1, day = n2; break;
        case DateOrder::DMY: year = n3, month = n2, day = n1; break;
        case DateOrder::YMD: year = n1, month = n2, day = n3, yearLen = len1; break;
      }
      // Only a year written with one or two digits goes through the century window, so "0024"
      // stays year 24.
      if (yearLen <= 2) year = inCenturyWindow(year);
    } else {
      // With only two numbers, the current year is used. For YMD they read as month then day, as
      // for MDY.
      year = yearOf(rtl::date());
      month = order == DateOrder::DMY ? n2 : n1;
      day = order == DateOrder::DMY ? n1 : n2;
    }
    // One trailing separator is skipped, so "1/2/" parses like "1/2".
    literal(fs_.dateSeparator);
    // tryEncodeDate rejects impossible dates such as month 13.
    return tryEncodeDate(year, month, day);
  }

  std::optional<TDateTime> time() {
    // The marker may come before the hour or after the last number; one found before is kept.
    int baseHour = amPm();
    int hour, minute = 0, second = 0, ms = 0, unused;
    if (!number(hour, unused)) return std::nullopt;
    if (literal(fs_.timeSeparator)) {
      if (!number(minute, unused)) return std::nullopt;
      if (literal(fs_.timeSeparator)) {
        if (!number(second, unused)) return std::nullopt;
        // Milliseconds are read only after seconds, following the decimal separator.
        if (literal(fs_.decimalSeparator) && !number(ms, unused)) return std::nullopt;
      }
    }
    if (baseHour < 0) baseHour = amPm();
    if (baseHour >= 0) {
      // With a marker, the hour must be 1..12. "12 AM" gives 12 % 12 + 0 = 0, "12 PM" gives 12,
      // and "1 PM" gives 13.
      if (hour == 0 || hour > 12) return std::nullopt;
      hour = hour % 12 + baseHour;
    }
    return tryEncodeTime(hour, minute, second, ms);
  }

 private:
  void blanks() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }

  bool number(int& value, int& length) {
    blanks();
    value = 0;
    length = 0;
    // Reads at most four digits and leaves a fifth in place, so "12345" reads as 1234. The 5 then
    // fails the next literal or the end check; value cannot overflow.
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])) &&
           length < kMaxNumberDigits) {
      value = value * 10 + (s_[pos_++] - '0');
      ++length;
    }
    return length > 0;
  }

  bool literal(char c) {
    blanks();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool word(std::string_view w) {
    blanks();
    // An empty word never matches, so an empty settings string falls through to "AM" or "PM".
    // substr clamps at the end, so a short remainder simply compares unequal.
    if (w.empty() || !sameText(s_.substr(pos_, w.size()), w)) return false;
    pos_ += w.size();
    return true;
  }

  // 0 for AM, 12 for PM, -1 when neither is there.
  int amPm() {
    // The settings' strings are tried first, then "AM" and "PM" in any case.
    if (word(fs_.timeAMString) || word("AM")) return 0;
    if (word(fs_.timePMString) || word("PM")) return 12;
    return -1;
  }

  int inCenturyWindow(int year) const {
    // With the current year 2024 and window 50, base is 1974: 30 becomes 1930, which is below
    // base, so 2030; 80 becomes 1980. With window 0, 30 becomes 2030 and 99 becomes 2099.
    const int base = yearOf(rtl::date()) - fs_.twoDigitYearCenturyWindow;
    year += base / 100 * 100;
    if (fs_.twoDigitYearCenturyWindow > 0 && year < base) year += 100;
    return year;
  }

  std::string_view s_;
  const FormatSettings& fs_;
  std::size_t pos_ = 0;
};

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

std::optional<TDateTime> tryStrToDate(std::string_view s, const FormatSettings& fs) {
  Scanner scan(s, fs);
  const auto d = scan.date();
  // The whole string must be consumed, trailing spaces aside.
  if (!d || !scan.atEnd()) return std::nullopt;
  return d;
}

std::optional<TDateTime> tryStrToTime(std::string_view s, const FormatSettings& fs) {
  Scanner scan(s, fs);
  const auto t = scan.time();
  if (!t || !scan.atEnd()) return std::nullopt;
  return t;
}

// A date, optionally followed by a time; or a time alone.
std::optional<TDateTime> tryStrToDateTime(std::string_view s, const FormatSettings& fs) {
  Scanner scan(s, fs);
  if (const auto d = scan.date()) {
    if (scan.atEnd()) return d;
    const auto t = scan.time();
    if (!t || !scan.atEnd()) return std::nullopt;
    // For a date before day 0, the time is subtracted, so the fraction's magnitude still gives the
    // time of day.
    return *d >= 0 ? *d + *t : *d - *t;
  }
  // When no date starts the string, a fresh scanner reads it all as a time; the failed date scan's
  // position is discarded.
  return tryStrToTime(s, fs);
}

TDateTime strToDate(std::string_view s, const FormatSettings& fs) {
  if (auto v = tryStrToDate(s, fs)) return *v;
  // The message quotes the input as given; the time and date-time forms differ only in wording.
  throw convertError(quoted(s) + " is not a valid date");
}

TDateTime strToTime(std::string_view s, const FormatSettings& fs) {
  if (auto v = tryStrToTime(s, fs)) return *v;
  throw convertError(quoted(s) + " is not a valid time");
}

TDateTime strToDateTime(std::string_view s, const FormatSettings& fs) {
  if (auto v = tryStrToDateTime(s, fs)) return *v;
  throw convertError(quoted(s) + " is not a valid date and time");
}

}  // namespace vx::rtl
