// The set of seven fields a command-line mode works on without the window:
// the start-up settings it takes, and how it is listed.
#pragma once

#include <filesystem>

#include "model/field_network.h"

namespace vx::cli {

// The settings a field takes at start-up: only how powers group matters
// here, since a data file brings every field's display settings.
void applyStartupSettings(FieldNetwork& network, const std::filesystem::path& programFolder);

// One line per field, Main first: name, formula and displayed text,
// separated by tabs.
void printFields(const FieldNetwork& network);

}  // namespace vx::cli
