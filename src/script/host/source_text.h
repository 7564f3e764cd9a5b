// Script and include files as the engine reads them.
#pragma once

#include <filesystem>
#include <string>

namespace vx::script {

// The file's text in CP932. Files written on this system are usually
// UTF-8 and are converted; anything that is not valid UTF-8 is taken as
// CP932 already. False when the file cannot be read.
bool readSourceFile(const std::filesystem::path& path, std::string& text);

}  // namespace vx::script
