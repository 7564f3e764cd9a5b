// Where {$I name} finds its file: the name as written, else the file-name
// part of it in the INCLUDE folder of the program's folder. Scripts come
// from Windows, so a backslash separates folders; names are matched with
// the case they have on disk.
#pragma once

#include <filesystem>
#include <string>

namespace vx::script {

// The engine's OnNeedFile: `name` becomes the path that was tried last;
// `text` receives the file's text (CP932). False when neither place holds a
// readable file.
bool findIncludeFile(const std::filesystem::path& programFolder, std::string& name,
                     std::string& text);

}  // namespace vx::script
