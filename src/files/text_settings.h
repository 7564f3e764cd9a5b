// "iVantrix.ini": speech muting, the script window's placement and font
// size, and how the power operator groups.
#pragma once

#include <filesystem>

namespace vx::files {

inline constexpr const char kTextSettingsFileName[] = "iVantrix.ini";

// -1 in a placement value means none is stored: the script window keeps its
// designed placement for it. The font size is kept as stored; the script
// window uses 9 for one outside 9..16.
struct TextSettings {
  bool speechMuted = false;
  int windowTop = -1;
  int windowLeft = -1;
  int windowHeight = -1;
  int windowWidth = -1;
  int sourcePaneHeight = -1;
  int fontSize = 9;
  bool powerRightAssociative = false;  // "NOEXCEL": a^b^c is a^(b^c)

  bool operator==(const TextSettings&) const = default;
};

// A missing or unreadable file, and every key that is missing or not a
// number, give the defaults above.
TextSettings loadTextSettings(const std::filesystem::path& programFolder);

// Writes all eight keys; other lines of an existing file are kept. Throws
// FileError when the file cannot be written.
void saveTextSettings(const std::filesystem::path& programFolder, const TextSettings& s);

}  // namespace vx::files
