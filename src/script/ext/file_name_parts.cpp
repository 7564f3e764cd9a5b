// ExtractFileDrive. '/' (0x2F) never occurs as the second byte of a CP932
// character, so the name can be searched byte by byte.
#include "script/ext/file_name_parts.h"

namespace vx::script {

std::string extractFileDrive(std::string_view name) {
  if (name.size() < 3 || name.substr(0, 2) != "//" || name[2] == '/') return {};
  size_t server = name.find('/', 2);
  if (server == std::string_view::npos) return std::string(name);
  size_t share = name.find('/', server + 1);
  return std::string(name.substr(0, share));
}

}  // namespace vx::script
