// The usage text of each command-line mode, shown by the mode's --help and
// after a usage error, and the program's whole text that lists every mode.
#pragma once

#include <string>

namespace vx::cli {

inline constexpr char kWindowUsage[] = "usage: vantrix [--home DIR] [FILE]\n";

inline constexpr char kEvalUsage[] =
    "usage: vantrix --eval [--def LINE]... [--lookup LINE]... [--data LINE]...\n"
    "                      [--decimals N] [--no-comma] [--power-right] [--home DIR]\n"
    "                      ([--] FORMULA | - | --eval-file FILE)\n"
    "  FORMULA prints its value. With - (standard input) or --eval-file, every\n"
    "  line is a formula and gets one output line: its value, or\n"
    "  ERROR<TAB>position<TAB>message; the status is 1 when any failed.\n";

inline constexpr char kRunUsage[] =
    "usage: vantrix --run SCRIPT [--data FILE.VDT] [--home DIR] [--fields]\n";

inline constexpr char kPrintUsage[] = "usage: vantrix --print [--home DIR] DATAFILE\n";

// Every mode's text, then --version; `vantrix --help` prints it.
std::string programUsage();

}  // namespace vx::cli
