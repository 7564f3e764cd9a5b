// A data file and the field network meet here: Open, a dropped file and the
// command line load a set into the seven fields; Save and Save as write the
// fields out. Formulas and lists stay CP932 bytes; comments and the script
// window's texts are UTF-8 in the network and CP932 in the file.
#pragma once

#include <filesystem>
#include <functional>

#include "files/data_file.h"
#include "model/field_network.h"

namespace vx::files {

// The set as it is to be written; `display` is the window's display
// settings in stored order.
DataFile collectDataFile(const FieldNetwork& network, const DisplayBlock& display);

// Gives each field its record's PutAComma and FixDecimal (the field clamps
// FixDecimal to -1..14). For a loaded set, New, the environment dialog and
// a reset alike.
void applyDisplaySettings(const DisplayBlock& display, FieldNetwork& network);

// Puts a read set into the (cleared) network: lists, formulas, comments and
// script texts; each field gets its display record (FixDecimal clamped by
// the field). Nothing is evaluated while the network's LoadingData is set.
void applyDataFile(const DataFile& data, FieldNetwork& network);

// Loads the file at `path` the way Open does. A missing file throws
// FileError(kMissingDataFileMessage) and nothing changes. Otherwise the file
// is read, `clearAsNew` empties the set (as New does, display defaults
// included, values and error texts too), and the set is taken from the
// file: `display` receives its records, every field is recalculated once,
// the set is not modified and carries the path. A file that is no data file
// throws FileError after the clearing, so the window is left a clean new
// set. LoadingData is set only while the file is decoded and applied.
void openDataSet(const std::filesystem::path& path, FieldNetwork& network, DisplayBlock& display,
                 const std::function<void()>& clearAsNew);

// Save and Save as: the set is written (with its backup), then it is not
// modified and carries the path. A failure throws FileError and leaves the
// modified flag and the path as they were.
void saveDataSet(const std::filesystem::path& path, FieldNetwork& network,
                 const DisplayBlock& display);

}  // namespace vx::files
