// Any text as "iVantrix.ini": read, a key set, and read again.
#include <cstdint>
#include <cstdlib>

#include "files/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vx::files::IniFile ini(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)ini.integer("SCRIPT_FORM", "WIN_TOP", -1);
  ini.set("CALC_OPTION", "POWER_ASSOCIATIVE", "EXCEL");
  vx::files::IniFile again(ini.text());
  if (again.value("CALC_OPTION", "POWER_ASSOCIATIVE") != "EXCEL") std::abort();
  return 0;
}
