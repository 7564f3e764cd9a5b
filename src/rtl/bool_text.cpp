// Delphi's boolean strings (TrueBoolStrs and FalseBoolStrs at their defaults).
#include "rtl/bool_text.h"

#include "rtl/case_mapping.h"
#include "rtl/number_parse.h"
#include "rtl/rtl_error.h"

namespace vx::rtl {

// Without useBoolStrs, true is written as "-1", not "1".
std::string boolToStr(bool value, bool useBoolStrs) {
  if (useBoolStrs) return value ? "True" : "False";
  return value ? "-1" : "0";
}

std::optional<bool> tryStrToBool(std::string_view s, const FormatSettings& fs) {
  // The number test comes first, so "1e3" and "-0.5" are true, and "0" is false.
  if (const auto number = tryStrToFloat(s, fs)) return *number != 0;
  if (sameText(s, "True")) return true;
  if (sameText(s, "False")) return false;
  return std::nullopt;
}

bool strToBool(std::string_view s, const FormatSettings& fs) {
  if (const auto v = tryStrToBool(s, fs)) return *v;
  // The message quotes the input exactly as given.
  throw convertError("'" + std::string(s) + "' is not a valid boolean value");
}

bool strToBoolDef(std::string_view s, bool fallback, const FormatSettings& fs) {
  // Any text tryStrToBool rejects yields the fallback; this never throws.
  return tryStrToBool(s, fs).value_or(fallback);
}

}  // namespace vx::rtl
