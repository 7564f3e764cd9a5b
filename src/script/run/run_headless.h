// A script run without a window: the script session every script runs in,
// with its surfaces offscreen (Qt's offscreen platform needs no display)
// and nothing around them. Output lines reach standard output as the Output
// pane takes them; Ctrl+C plays the Abort button.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "model/field_network.h"
#include "script/host/script_run.h"

namespace vx::script {

struct HeadlessRun {
  std::string source;  // CP932
  FieldNetwork* network = nullptr;  // the fields Main and A to F scripts change
  std::filesystem::path programFolder;  // holds the INCLUDE folder
  std::array<std::string, 7> editTexts;  // the edit boxes Main, A .. F (UTF-8)
};

RunOutcome runHeadless(const HeadlessRun& run);

}  // namespace vx::script
