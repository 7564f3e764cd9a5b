// ExtractFileDrive for '/'-separated names: a "//server/share" prefix is
// the drive, and there is none otherwise (no drive letters). The other
// file-name parts are the engine's run-time library routines.
#pragma once

#include <string>
#include <string_view>

namespace vx::script {

std::string extractFileDrive(std::string_view name);

}  // namespace vx::script
