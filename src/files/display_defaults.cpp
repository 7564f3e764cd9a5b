#include "files/display_defaults.h"

#include <system_error>

#include "files/binary_io.h"
#include "files/file_error.h"
#include "files/file_io.h"
#include "text/sjis.h"

namespace vx::files {
namespace fs = std::filesystem;

namespace {

// Records and a path: anything far larger is not this file.
constexpr std::size_t kMaxDefaultsSize = 64u << 10;

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// The stored path is CP932. A folder whose name CP932 cannot spell is stored
// as UTF-8 instead (see encodeDisplayDefaults), so that reading is tried too.
std::optional<fs::path> storedFolder(const std::string& bytes) {
  if (bytes.empty() || bytes.find('\0') != std::string::npos) return std::nullopt;
  bool lossless = false;
  fs::path asCp932(sjis::toUtf8(bytes, &lossless));
  if (lossless && isFolder(asCp932)) return asCp932;
  if (sjis::isValidUtf8(bytes) && isFolder(fs::path(bytes))) return fs::path(bytes);
  return std::nullopt;
}

}  // namespace

std::optional<StoredDisplayDefaults> decodeDisplayDefaults(std::string_view bytes) {
  if (bytes.size() < kDisplayBlockSize) return std::nullopt;
  ByteReader in(bytes, "");
  StoredDisplayDefaults d;
  d.display = readDisplayBlock(in);
  if (in.remaining() > 0) d.folderBytes = in.bytes(in.remaining());
  return d;
}

std::string encodeDisplayDefaults(const DisplayDefaults& d) {
  std::string out;
  appendDisplayBlock(out, d.display);
  bool lossless = false;
  std::string folder = sjis::fromUtf8(d.dataFolder.string(), &lossless);
  out += lossless ? folder : d.dataFolder.string();
  return out;
}

fs::path factoryDataFolder(const fs::path& programFolder) {
  return programFolder / kDefaultDataFolderName;
}

DisplayDefaults loadDisplayDefaults(const fs::path& programFolder) {
  std::optional<StoredDisplayDefaults> stored;
  try {
    stored = decodeDisplayDefaults(readWholeFile(programFolder / kDisplayDefaultsFileName,
                                                 kMaxDefaultsSize, "not a settings file"));
  } catch (const FileError&) {
  }
  if (!stored) return resetDisplayDefaults(programFolder);

  DisplayDefaults d{stored->display, factoryDataFolder(programFolder)};
  if (stored->folderBytes) {
    std::optional<fs::path> folder = storedFolder(*stored->folderBytes);
    if (!folder) return resetDisplayDefaults(programFolder);
    d.dataFolder = *folder;
  }
  return d;
}

DisplayDefaults resetDisplayDefaults(const fs::path& programFolder) {
  DisplayDefaults d{DisplayBlock{}, factoryDataFolder(programFolder)};
  std::error_code ec;
  fs::create_directories(d.dataFolder, ec);
  try {
    saveDisplayDefaults(programFolder, d);
  } catch (const FileError&) {
  }
  return d;
}

void saveDisplayDefaults(const fs::path& programFolder, const DisplayDefaults& d) {
  std::error_code ec;
  fs::create_directories(programFolder, ec);  // the user's data folder may be new
  writeFileReplacing(programFolder / kDisplayDefaultsFileName, encodeDisplayDefaults(d));
}

}  // namespace vx::files
