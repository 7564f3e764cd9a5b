/*
 * Resolves an include request to a file: the name as a local path first, else its file name under
 * the program folder's INCLUDE directory, whose path then replaces the name.
 */
#include "script/host/include_lookup.h"

#include <algorithm>

#include "script/host/source_text.h"
#include "text/sjis.h"

namespace vx::script {

namespace {

// The request as a path of this system: CP932 to UTF-8, '\' to '/'.
std::filesystem::path nativePath(const std::string& name) {
  // Text that is already valid UTF-8, plain ASCII included, is kept as is; anything else is
  // converted from CP932.
  std::string utf8 = sjis::isValidUtf8(name) ? name : sjis::toUtf8(name);
  std::replace(utf8.begin(), utf8.end(), '\\', '/');
  return std::filesystem::path(utf8);
}

}  // namespace

bool findIncludeFile(const std::filesystem::path& programFolder, std::string& name,
                     std::string& text) {
  std::filesystem::path path = nativePath(name);
  std::error_code ec;
  // An error while checking counts as absent, so the INCLUDE folder is tried.
  if (!std::filesystem::exists(path, ec)) {
    path = programFolder / "INCLUDE" / path.filename();
    name = sjis::fromUtf8(path.string());
  }
  text.clear();
  return readSourceFile(path, text);
}

}  // namespace vx::script
