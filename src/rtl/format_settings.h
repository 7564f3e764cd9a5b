// Locale-dependent formats (Delphi's TFormatSettings). The defaults are those
// of Delphi on a Japanese Windows (names and AM/PM strings included, in
// CP932); every routine that reads a locale format takes the settings as an
// argument, so a script's changes stay per script.
#pragma once

#include <array>
#include <string>

namespace vx::rtl {

struct FormatSettings {
  char decimalSeparator = '.';
  char thousandSeparator = ',';
  // The yen sign is byte 0x5C in CP932.
  std::string currencyString = "\\";
  // 0: "\1", 1: "1\", 2: "\ 1", 3: "1 \".
  int currencyFormat = 0;
  // 1: "-\1" (the sixteen layouts of Delphi's NegCurrFormat).
  int negCurrFormat = 1;
  int currencyDecimals = 0;
  char dateSeparator = '/';
  char timeSeparator = ':';
  std::string shortDateFormat = "yyyy/mm/dd";
  // yyyy'年'm'月'd'日'
  std::string longDateFormat = "yyyy'\x94\x4E'm'\x8C\x8E'd'\x93\xFA'";
  std::string shortTimeFormat = "hh:nn";
  std::string longTimeFormat = "hh:nn:ss";
  // 午前, 午後
  std::string timeAMString = "\x8C\xDF\x91\x4F";
  std::string timePMString = "\x8C\xDF\x8C\xE3";
  // The Japanese locale's names (CP932), index 0 = January / Sunday: months
  // "1".."12" and "1月".."12月", days "日".."土" and "日曜日".."土曜日".
  std::array<std::string, 12> shortMonthNames{"1", "2", "3", "4",  "5",  "6",
                                              "7", "8", "9", "10", "11", "12"};
  std::array<std::string, 12> longMonthNames{"1\x8C\x8E", "2\x8C\x8E",  "3\x8C\x8E",  "4\x8C\x8E",
                                             "5\x8C\x8E", "6\x8C\x8E",  "7\x8C\x8E",  "8\x8C\x8E",
                                             "9\x8C\x8E", "10\x8C\x8E", "11\x8C\x8E", "12\x8C\x8E"};
  std::array<std::string, 7> shortDayNames{"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                                           "\x96\xD8", "\x8B\xE0", "\x93\x79"};
  std::array<std::string, 7> longDayNames{"\x93\xFA\x97\x6A\x93\xFA", "\x8C\x8E\x97\x6A\x93\xFA",
                                          "\x89\xCE\x97\x6A\x93\xFA", "\x90\x85\x97\x6A\x93\xFA",
                                          "\x96\xD8\x97\x6A\x93\xFA", "\x8B\xE0\x97\x6A\x93\xFA",
                                          "\x93\x79\x97\x6A\x93\xFA"};
  int twoDigitYearCenturyWindow = 50;
};

}  // namespace vx::rtl
