// "_Vantrix.ini", despite its name a binary file: the default display
// settings of the seven fields (56 bytes, display_record.h) followed by the
// data folder's path in CP932 bytes without terminator.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/display_record.h"

namespace vx::files {

inline constexpr const char kDisplayDefaultsFileName[] = "_Vantrix.ini";
inline constexpr const char kDefaultDataFolderName[] = "CalcData";

struct DisplayDefaults {
  DisplayBlock display;  // stored order A, Main, B, ..., F
  std::filesystem::path dataFolder;

  bool operator==(const DisplayDefaults&) const = default;
};

// The file's content before anything on disk is consulted.
struct StoredDisplayDefaults {
  DisplayBlock display;
  std::optional<std::string> folderBytes;  // none when the file ends after the records
};

// Nothing for a file too short to hold the records.
std::optional<StoredDisplayDefaults> decodeDisplayDefaults(std::string_view bytes);
std::string encodeDisplayDefaults(const DisplayDefaults& d);

// "CalcData" in the program's folder.
std::filesystem::path factoryDataFolder(const std::filesystem::path& programFolder);

// Start-up and New. A missing or damaged file, or a stored folder that no
// longer exists, resets (below). A file that holds only the records keeps
// the factory data folder without creating it.
DisplayDefaults loadDisplayDefaults(const std::filesystem::path& programFolder);

// The factory defaults: every field with group separators and free decimals,
// the data folder "CalcData" (created when missing), and the file written.
// Settings that cannot be stored are still returned for this run: a
// read-only install must start all the same.
DisplayDefaults resetDisplayDefaults(const std::filesystem::path& programFolder);

// Throws FileError when the file cannot be written.
void saveDisplayDefaults(const std::filesystem::path& programFolder, const DisplayDefaults& d);

}  // namespace vx::files
