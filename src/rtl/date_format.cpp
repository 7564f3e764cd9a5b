// The FormatDateTime interpreter. Specifier letters are matched without
// case; a letter that is no specifier is copied as written.
#include "rtl/date_format.h"

#include <cctype>
#include <cstdio>

#include "rtl/mbcs.h"

namespace vx::rtl {

namespace {

// "ddddd" and "c" expand to formats that may expand again; Delphi stops
// after this depth, which also ends a format that names itself.
constexpr int kMaxNesting = 2;

// True when `word` occurs at s[i], ignoring case. Only s is folded, so `word` must be written in
// upper case. The length test stops the loop from reading past the end.
bool startsWithNoCase(std::string_view s, std::size_t i, std::string_view word) {
  if (s.size() - i < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (std::toupper(static_cast<unsigned char>(s[i + k])) != word[k]) return false;
  }
  return true;
}

// Decodes the value once into date, time and weekday parts, then reads the format from left to
// right, appending to out_. Nested formats from ddddd, dddddd, t and c append to the same buffer.
class DateFormatter {
 public:
  DateFormatter(TDateTime value, const FormatSettings& fs)
      : date_(decodeDate(value)), time_(decodeTime(value)), dow_(dayOfWeek(value)), fs_(fs) {}

  std::string run(std::string_view format) {
    // An empty format acts as "C": the short date, plus the long time unless the time is midnight.
    append(format.empty() ? std::string_view("C") : format, 0);
    return out_;
  }

 private:
  void number(int value, int digits) {
    char buf[16];
    // Pads with zeros to at least `digits` places. A wider value prints in full, so year 12345
    // with 4 digits gives "12345".
    std::snprintf(buf, sizeof buf, "%0*d", digits, value);
    out_ += buf;
  }

  // Letters of the same kind in a row ("dddd").
  static int count(std::string_view f, std::size_t i) {
    // Letters are compared after toupper, so "dD" counts as a run of two.
    const int upper = std::toupper(static_cast<unsigned char>(f[i]));
    std::size_t j = i + 1;
    while (j < f.size() && std::toupper(static_cast<unsigned char>(f[j])) == upper) ++j;
    return static_cast<int>(j - i);
  }

  // An hour shows on the 12-hour clock when an am/pm marker follows it
  // before the next hour (markers inside quotes do not count).
  static bool twelveHourClock(std::string_view f, std::size_t from) {
    char quote = 0;
    // The scan starts after the hour run, steps over double-byte characters and quoted text, and
    // the first 'a' decides. In "hh:nn a.m." that 'a' starts no marker, so the hour stays on the
    // 24-hour clock.
    for (std::size_t i = from; i < f.size(); i += charLength(f, i)) {
      const char c = f[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == 'a' || c == 'A') {
        return startsWithNoCase(f, i, "AM/PM") || startsWithNoCase(f, i, "A/P") ||
               startsWithNoCase(f, i, "AMPM");
      } else if (c == 'h' || c == 'H') {
        return false;
      }
    }
    return false;
  }

  void appendNested(std::string_view format, int depth) {
    // run starts at depth 0, so a format nests at most two levels below the top. Specifiers deeper
    // than that add nothing.
    if (depth < kMaxNesting) append(format, depth + 1);
  }

  bool isMidnight() const { return time_.hour == 0 && time_.minute == 0 && time_.second == 0; }

  void append(std::string_view f, int depth) {
    char lastLetter = 0;
    std::size_t i = 0;
    while (i < f.size()) {
      // Double-byte characters are copied whole, so a trail byte is never taken for a specifier.
      if (charLength(f, i) == 2) {
        out_.append(f.substr(i, 2));
        i += 2;
        continue;
      }
      const char c = f[i];
      char token = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (token >= 'A' && token <= 'Z') {
        // An M whose previous letter was an hour reads as minutes. ':' is no letter, so in "hh:mm"
        // the mm prints minutes; any letter in between, as in "h x m", makes it a month again.
        if (token == 'M' && lastLetter == 'H') token = 'N';
        lastLetter = token;
      }
      int n = 1;
      switch (token) {
        case 'Y':
          n = count(f, i);
          // One or two y's print the last two digits (2024 gives "24"); three or more print the
          // year with four digits.
          if (n <= 2) {
            number(date_.year % 100, 2);
          } else {
            number(date_.year, 4);
          }
          break;
        case 'M':
          n = count(f, i);
          if (n <= 2) {
            // "m" prints 3 for March, "mm" prints "03".
            number(date_.month, n);
          } else {
            // Month 0 (a date before year 1) has no name.
            if (date_.month > 0)
              out_ += (n == 3 ? fs_.shortMonthNames : fs_.longMonthNames)[date_.month - 1];
          }
          break;
        case 'D':
          n = count(f, i);
          if (n <= 2) {
            number(date_.day, n);
          } else if (n <= 4) {
            // dow_ runs from 1 to 7, and the name arrays are indexed from 0. Five d's give the
            // short date format, six or more the long one.
            out_ += (n == 3 ? fs_.shortDayNames : fs_.longDayNames)[dow_ - 1];
          } else {
            appendNested(n == 5 ? fs_.shortDateFormat : fs_.longDateFormat, depth);
          }
          break;
        case 'H': {
          n = count(f, i);
          int hour = time_.hour;
          // On the 12-hour clock, hour 0 shows as 12, hours 13..23 as 1..11, and 12 stays 12.
          if (twelveHourClock(f, i + n)) {
            if (hour == 0) {
              hour = 12;
            } else if (hour > 12) {
              hour -= 12;
            }
          }
          // Three or more h's still pad to only two digits.
          number(hour, std::min(n, 2));
          break;
        }
        case 'N':
          n = count(f, i);
          number(time_.minute, std::min(n, 2));
          break;
        case 'S':
          n = count(f, i);
          number(time_.second, std::min(n, 2));
          break;
        case 'Z':
          n = count(f, i);
          // "z" prints milliseconds unpadded; "zz" or more prints three digits, so 7 ms is "007".
          number(time_.millisecond, n == 1 ? 1 : 3);
          break;
        case 'T':
          n = count(f, i);
          appendNested(n == 1 ? fs_.shortTimeFormat : fs_.longTimeFormat, depth);
          break;
        case 'C':
          n = count(f, i);
          appendNested(fs_.shortDateFormat, depth);
          // At midnight, "c" shows only the date.
          if (!isMidnight()) {
            out_ += ' ';
            appendNested(fs_.longTimeFormat, depth);
          }
          break;
        case 'A': n = amPm(f, i); break;
        case '/': out_ += fs_.dateSeparator; break;
        case ':': out_ += fs_.timeSeparator; break;
        case '"':
        case '\'': {
          // Text up to the matching quote is copied without its quotes. An unclosed quote takes
          // the rest of the format.
          const std::size_t close = std::min(f.find(c, i + 1), f.size());
          out_.append(f.substr(i + 1, close - i - 1));
          // n also covers the closing quote: for "'ab'x" at i = 0, close is 3 and n is 4.
          n = static_cast<int>(std::min(close + 1, f.size()) - i);
          break;
        }
        // Any other character, unmatched letters included, is copied once as written.
        default: out_ += c;
      }
      i += n;
    }
  }

  // The marker's length, after writing it; "am/pm" and "a/p" are copied in
  // the case they are written in.
  int amPm(std::string_view f, std::size_t i) {
    const bool pm = time_.hour >= 12;
    if (startsWithNoCase(f, i, "AM/PM")) {
      // "am/pm" copies the first or the last two letters as cased in the format, so "Am/Pm" at
      // 14:00 writes "Pm".
      out_.append(f.substr(pm ? i + 3 : i, 2));
      return 5;
    }
    if (startsWithNoCase(f, i, "A/P")) {
      // "a/p" copies the one letter for the half of the day.
      out_ += f[pm ? i + 2 : i];
      return 3;
    }
    if (startsWithNoCase(f, i, "AMPM")) {
      // Only "ampm" uses the strings from the settings.
      out_ += pm ? fs_.timePMString : fs_.timeAMString;
      return 4;
    }
    // An 'a' that starts no marker is copied as is and consumes one character.
    out_ += f[i];
    return 1;
  }

  DateParts date_;
  TimeParts time_;
  int dow_;
  // A reference: the settings must outlive the formatter, which lives only within a formatDateTime
  // call.
  const FormatSettings& fs_;
  std::string out_;
};

}  // namespace

std::string formatDateTime(std::string_view format, TDateTime value, const FormatSettings& fs) {
  return DateFormatter(value, fs).run(format);
}

std::string dateToStr(TDateTime value, const FormatSettings& fs) {
  // "ddddd" expands to the short date format.
  return formatDateTime("ddddd", value, fs);
}

std::string timeToStr(TDateTime value, const FormatSettings& fs) {
  // "tt" expands to the long time format.
  return formatDateTime("tt", value, fs);
}

std::string dateTimeToStr(TDateTime value, const FormatSettings& fs) {
  // "c" gives the short date, then the long time unless it is midnight.
  return formatDateTime("c", value, fs);
}

}  // namespace vx::rtl
