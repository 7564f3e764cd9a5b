/*
 * Moves a set between a FieldNetwork and a DataFile. The file stores fields in kStoredOrder while
 * the network indexes them by Tag, so every loop walks the stored index and maps it to a tag. Only
 * a completed load or save clears the modified flag and records the path.
 */
#include "model/data_set.h"

#include "files/file_error.h"
#include "files/file_io.h"
#include "files/list_text.h"
#include "text/sjis.h"

namespace vx::files {

DataFile collectDataFile(const FieldNetwork& network, const DisplayBlock& display) {
  DataFile data;
  // Script texts keep their index in both arrays; only the encoding changes.
  for (std::size_t i = 0; i < data.scriptTexts.size(); ++i)
    data.scriptTexts[i] = sjis::fromUtf8(network.ScriptTexts[i]);
  data.display = display;
  for (int stored = 0; stored < kFieldCount; ++stored) {
    const int tag = kStoredOrder[stored];
    const CalcField& f = network.field(tag);
    FieldTexts& out = data.fields[stored];
    // Each list becomes CR LF text; the formula and the lists are CP932 already and are copied as
    // bytes.
    out.dataList = listText(f.DataList().lines());
    out.definitionList = listText(f.DefinitionList().lines());
    out.lookupTable = listText(f.VLookupTable().lines());
    out.expression = f.Expression();
    out.comment = sjis::fromUtf8(network.comments[tag]);
  }
  return data;
}

void applyDataFile(const DataFile& data, FieldNetwork& network) {
  for (std::size_t i = 0; i < data.scriptTexts.size(); ++i)
    network.ScriptTexts[i] = sjis::toUtf8(data.scriptTexts[i]);
  for (int stored = 0; stored < kFieldCount; ++stored) {
    const int tag = kStoredOrder[stored];
    CalcField& f = network.field(tag);
    const FieldTexts& in = data.fields[stored];
    f.setDataList(listLines(in.dataList));
    // Restored as stored, the cross-reference lines included.
    f.setDefinitionList(listLines(in.definitionList));
    f.setVLookupTable(listLines(in.lookupTable));
    // This evaluates only if the network's prepared handler allows it; during a load, LoadingData
    // makes that handler refuse.
    f.setExpression(in.expression);
    network.comments[tag] = sjis::toUtf8(in.comment);
  }
  applyDisplaySettings(data.display, network);
}

void applyDisplaySettings(const DisplayBlock& display, FieldNetwork& network) {
  for (int stored = 0; stored < kFieldCount; ++stored) {
    CalcField& f = network.field(kStoredOrder[stored]);
    f.setPutAComma(display[stored].putAComma);
    f.setFixDecimal(display[stored].fixDecimal);
  }
}

void openDataSet(const std::filesystem::path& path, FieldNetwork& network, DisplayBlock& display,
                 const std::function<void()>& clearAsNew) {
  std::error_code ec;
  // Checked before anything is read or cleared, so a missing file leaves the current set
  // untouched.
  if (!std::filesystem::exists(path, ec)) throw FileError(kMissingDataFileMessage);
  const std::string bytes = loadDataFileBytes(path);
  // Cleared with evaluation: the empty formulas give every field its clean
  // value and no error, which a file that turns out to be no data file
  // must leave behind.
  clearAsNew();
  network.LoadingData = true;
  try {
    const DataFile data = decodeDataFile(bytes);
    applyDataFile(data, network);
    display = data.display;
  } catch (...) {
    network.LoadingData = false;
    throw;
  }
  network.LoadingData = false;
  // One pass once every formula and list is in place, so references read the loaded values.
  network.RecalculateAll();
  network.setModified(false);
  network.setDataFilePath(path.string());
}

void saveDataSet(const std::filesystem::path& path, FieldNetwork& network,
                 const DisplayBlock& display) {
  saveDataFile(path, collectDataFile(network, display));
  network.setModified(false);
  network.setDataFilePath(path.string());
}

}  // namespace vx::files
