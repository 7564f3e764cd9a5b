/*
 * Maps TextSettings to the settings file through IniFile. Loading starts from a default
 * TextSettings and takes each key that parses. Saving rereads the file, sets its eight keys and
 * writes the whole text back, so lines it does not set survive.
 */
#include "files/text_settings.h"

#include <cctype>
#include <string>

#include "files/file_error.h"
#include "files/file_io.h"
#include "files/ini_file.h"

namespace vx::files {
namespace {

// A settings file is a few hundred bytes; anything far larger is not ours.
constexpr std::size_t kMaxSettingsSize = 1u << 20;

constexpr const char kGuidance[] = "GUIDANCE";
constexpr const char kScriptForm[] = "SCRIPT_FORM";
constexpr const char kScriptCode[] = "SCRIPT_CODE";
constexpr const char kCalcOption[] = "CALC_OPTION";
constexpr const char kPowerKey[] = "POWER_ASSOCIATIVE";
constexpr const char kRightGrouping[] = "NOEXCEL";
constexpr const char kLeftGrouping[] = "EXCEL";

IniFile readIni(const std::filesystem::path& path) {
  try {
    // A FileError from reading gives an empty IniFile: loading then yields all defaults, and
    // saving starts a new file.
    return IniFile(readWholeFile(path, kMaxSettingsSize, "not a settings file"));
  } catch (const FileError&) {
    return IniFile();
  }
}

// Compares with NOEXCEL, ignoring case; sizeof counts the terminator, hence the -1. Any other
// value, EXCEL or empty included, means left grouping.
bool isRightGrouping(const std::string& v) {
  if (v.size() != sizeof kRightGrouping - 1) return false;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(v[i])) != kRightGrouping[i]) return false;
  return true;
}

}  // namespace

TextSettings loadTextSettings(const std::filesystem::path& programFolder) {
  const IniFile ini = readIni(programFolder / kTextSettingsFileName);
  // d supplies the struct's own defaults as each fallback.
  const TextSettings d;
  TextSettings s;
  s.speechMuted = ini.boolean(kGuidance, "DISABLED", d.speechMuted);
  s.windowTop = ini.integer(kScriptForm, "WIN_TOP", d.windowTop);
  s.windowLeft = ini.integer(kScriptForm, "WIN_LEFT", d.windowLeft);
  s.windowHeight = ini.integer(kScriptForm, "WIN_HEIGHT", d.windowHeight);
  s.windowWidth = ini.integer(kScriptForm, "WIN_WIDTH", d.windowWidth);
  s.sourcePaneHeight = ini.integer(kScriptForm, "PNL_HEIGHT", d.sourcePaneHeight);
  s.fontSize = ini.integer(kScriptCode, "FONT_SIZE", d.fontSize);
  // A missing key reads as empty, so it gives false, the default.
  s.powerRightAssociative = isRightGrouping(ini.value(kCalcOption, kPowerKey).value_or(""));
  return s;
}

void saveTextSettings(const std::filesystem::path& programFolder, const TextSettings& s) {
  const std::filesystem::path path = programFolder / kTextSettingsFileName;
  // The user's data folder of an installed program may not exist yet.
  std::error_code ec;
  // An error is ignored here; if the folder still cannot be written, the write below throws.
  std::filesystem::create_directories(programFolder, ec);
  IniFile ini = readIni(path);
  ini.set(kGuidance, "DISABLED", s.speechMuted ? "1" : "0");
  ini.set(kScriptForm, "WIN_TOP", std::to_string(s.windowTop));
  ini.set(kScriptForm, "WIN_LEFT", std::to_string(s.windowLeft));
  ini.set(kScriptForm, "WIN_HEIGHT", std::to_string(s.windowHeight));
  ini.set(kScriptForm, "WIN_WIDTH", std::to_string(s.windowWidth));
  ini.set(kScriptForm, "PNL_HEIGHT", std::to_string(s.sourcePaneHeight));
  ini.set(kScriptCode, "FONT_SIZE", std::to_string(s.fontSize));
  // Written as a word, not a number; loading accepts only NOEXCEL, in any letter case, as right
  // grouping.
  ini.set(kCalcOption, kPowerKey, s.powerRightAssociative ? kRightGrouping : kLeftGrouping);
  writeFileReplacing(path, ini.text());
}

}  // namespace vx::files
