#include "files/data_file.h"

#include <cctype>
#include <cstdint>
#include <iterator>
#include <vector>

#include "files/binary_io.h"
#include "files/file_error.h"
#include "files/file_io.h"

namespace vx::files {
namespace {

constexpr std::string_view kVersionTag = "Vantrix Ver.";
constexpr std::string_view kHeader = "Vantrix Ver.0002";
constexpr std::size_t kHeaderSize = 16;

// Texts are typed by hand or come from a script window: a file beyond this
// size is not one of ours, and reading it whole would only exhaust memory.
constexpr std::size_t kMaxDataFileSize = 256u << 20;

// The version is what remains of the header once every "Vantrix Ver." is
// taken out, read as a decimal integer; no tag at all, or no number, is 0.
int headerVersion(std::string header) {
  if (header.find(kVersionTag) == std::string::npos) return 0;
  for (std::size_t at; (at = header.find(kVersionTag)) != std::string::npos;)
    header.erase(at, kVersionTag.size());
  std::size_t i = 0;
  while (i < header.size() && header[i] == ' ') ++i;
  bool negative = false;
  if (i < header.size() && (header[i] == '-' || header[i] == '+')) negative = header[i++] == '-';
  if (i == header.size()) return 0;
  long long v = 0;
  for (; i < header.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(header[i]))) return 0;
    v = v * 10 + (header[i] - '0');
    if (v > INT32_MAX) return 0;
  }
  return static_cast<int>(negative ? -v : v);
}

// A length as stored; a negative one cannot come from a writer of ours.
std::size_t readLength(ByteReader& in) {
  std::int32_t n = in.int32();
  if (n < 0) in.fail();
  return static_cast<std::size_t>(n);
}

void readScriptTexts(ByteReader& in, DataFile& data) {
  std::int32_t count = in.int32();
  if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / 4) in.fail();
  std::vector<std::size_t> lengths(static_cast<std::size_t>(count));
  for (std::size_t& n : lengths) n = readLength(in);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (i < data.scriptTexts.size())
      data.scriptTexts[i] = in.bytes(lengths[i]);
    else
      in.skip(lengths[i]);  // texts beyond the nine we know are passed over
  }
}

// The order of a field's five texts in the file.
constexpr std::string FieldTexts::*kFieldTextOrder[] = {
    &FieldTexts::dataList, &FieldTexts::definitionList, &FieldTexts::lookupTable,
    &FieldTexts::expression, &FieldTexts::comment};
constexpr int kTextsPerField = std::size(kFieldTextOrder);

// Lengths are stored in 32 bits; a longer text would be cut and the file
// corrupted, so it is refused before anything is written.
std::int32_t storedLength(const std::string& text) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX))
    throw FileError("データが大きすぎて保存できません", FileFailure::Write);
  return static_cast<std::int32_t>(text.size());
}

}  // namespace

std::string encodeDataFile(const DataFile& data) {
  std::string out(kHeader);
  appendInt32(out, kScriptTextCount);
  for (const std::string& t : data.scriptTexts) appendInt32(out, storedLength(t));
  for (const std::string& t : data.scriptTexts) out += t;
  appendDisplayBlock(out, data.display);
  for (const FieldTexts& f : data.fields)
    for (auto text : kFieldTextOrder) appendInt32(out, storedLength(f.*text));
  for (const FieldTexts& f : data.fields)
    for (auto text : kFieldTextOrder) out += f.*text;
  return out;
}

DataFile decodeDataFile(std::string_view bytes) {
  ByteReader in(bytes, kNotDataFileMessage);
  DataFile data;
  if (headerVersion(in.bytes(kHeaderSize)) <= 0)
    in.seek(0);
  else
    readScriptTexts(in, data);

  data.display = readDisplayBlock(in);
  std::array<std::size_t, kFieldCount * kTextsPerField> lengths;
  std::uint64_t total = 0;
  for (std::size_t& n : lengths) total += n = readLength(in);
  // The texts must fill the rest of the file exactly: a cut-off or padded
  // file is not taken for a data file.
  if (total != in.remaining()) in.fail();
  const std::size_t* length = lengths.data();
  for (FieldTexts& f : data.fields)
    for (auto text : kFieldTextOrder) f.*text = in.bytes(*length++);
  return data;
}

std::string loadDataFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw FileError(kMissingDataFileMessage);
  return readWholeFile(path, kMaxDataFileSize, kNotDataFileMessage);
}

DataFile loadDataFile(const std::filesystem::path& path) {
  return decodeDataFile(loadDataFileBytes(path));
}

std::filesystem::path backupPathFor(const std::filesystem::path& path) {
  std::filesystem::path backup = path;
  return backup.replace_extension(kBackupExtension);
}

void saveDataFile(const std::filesystem::path& path, const DataFile& data) {
  const std::string bytes = encodeDataFile(data);
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) copyFileReplacing(path, backupPathFor(path));
  writeFileReplacing(path, bytes);
}

}  // namespace vx::files
