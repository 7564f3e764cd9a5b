// Data files (".VDT"): one whole set of work, the seven fields with their
// lists, comments and display settings, and the script window's nine texts.
//
// Layout of version 2 (integers 32-bit little-endian, texts CP932 bytes
// without terminator, a list's text is its lines each ending in CR LF):
//
//   0     16       "Vantrix Ver.0002"
//   16    4        n, the number of script texts (written as 9)
//   20    4n       their byte lengths
//         sum      the script texts
//         56       seven display records, stored order (display_record.h)
//         140      seven groups of five lengths, stored order
//         sum      per field: DataList, DefinitionList, VLookupTable,
//                  Expression, comment
//
// Version 0 files begin directly with the display records. The texts are
// delimited by their lengths alone, so a formula may hold line breaks.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/display_record.h"
#include "files/script_texts.h"

namespace vx::files {

inline constexpr const char kNotDataFileMessage[] = "データファイルではありません";
inline constexpr const char kMissingDataFileMessage[] = "指定されたデータファイルがありません";
inline constexpr const char kDataFileExtension[] = ".VDT";
inline constexpr const char kBackupExtension[] = ".VBK";

// One field's five texts, CP932 bytes exactly as stored.
struct FieldTexts {
  std::string dataList;
  std::string definitionList;  // the cross-reference lines, then the constants
  std::string lookupTable;
  std::string expression;
  std::string comment;

  bool operator==(const FieldTexts&) const = default;
};

struct DataFile {
  std::array<std::string, kScriptTextCount> scriptTexts;  // by ScriptTextIndex
  DisplayBlock display;                                   // stored order A, Main, B, ..., F
  std::array<FieldTexts, kFieldCount> fields;             // stored order too

  bool operator==(const DataFile&) const = default;
};

// The file's bytes, version 2.
std::string encodeDataFile(const DataFile& data);

// Reads version 0, 1 or 2 bytes. Script texts a file does not hold stay empty.
// A damaged or foreign file throws FileError(kNotDataFileMessage).
DataFile decodeDataFile(std::string_view bytes);

// The bytes of the data file at `path`, not yet read as one. A missing file
// throws FileError(kMissingDataFileMessage); an unreadable one, or anything
// but a regular file of sensible size, throws FileError too.
std::string loadDataFileBytes(const std::filesystem::path& path);

// Reads the file at `path`. A missing file throws
// FileError(kMissingDataFileMessage); anything unreadable as a data file
// throws FileError with the message to show.
DataFile loadDataFile(const std::filesystem::path& path);

// Writes `data` to `path`. An existing file is first copied to the backup path
// (a failed copy is not reported); the new content replaces the file only
// once completely written. Throws FileError when the file cannot be written:
// the old file stays as it was.
void saveDataFile(const std::filesystem::path& path, const DataFile& data);

// `path` with its extension replaced by ".VBK".
std::filesystem::path backupPathFor(const std::filesystem::path& path);

}  // namespace vx::files
