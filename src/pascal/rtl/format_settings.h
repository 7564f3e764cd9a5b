// Locale-dependent formats (Delphi's TFormatSettings). The defaults are those
// of Delphi on a Japanese Windows; every routine that reads a locale format
// takes the settings as an argument, so a script's changes stay per script.
#pragma once

#include <array>
#include <string>

namespace vx::pascal::rtl {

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
  std::string longDateFormat = "yyyy/mm/dd";
  std::string shortTimeFormat = "hh:nn";
  std::string longTimeFormat = "hh:nn:ss";
  std::string timeAMString = "AM";
  std::string timePMString = "PM";
  // English names, index 0 = January / Sunday, as Free Pascal's defaults.
  std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> longMonthNames{"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};
  std::array<std::string, 7> shortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> longDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  int twoDigitYearCenturyWindow = 50;
};

}  // namespace vx::pascal::rtl
