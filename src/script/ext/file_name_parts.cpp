// File-name parts. '/' (0x2F) never occurs as the second byte of a CP932
// character, so the names can be searched byte by byte.
#include "script/ext/file_name_parts.h"

namespace vx::script {

namespace {

size_t nameStart(std::string_view name) {
  size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

size_t extStart(std::string_view name) {
  size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot < nameStart(name) ? name.size() : dot;
}

}  // namespace

std::string extractFileDrive(std::string_view name) {
  if (name.size() < 3 || name.substr(0, 2) != "//" || name[2] == '/') return {};
  size_t server = name.find('/', 2);
  if (server == std::string_view::npos) return std::string(name);
  size_t share = name.find('/', server + 1);
  return std::string(name.substr(0, share));
}

std::string extractFilePath(std::string_view name) {
  return std::string(name.substr(0, nameStart(name)));
}

std::string extractFileDir(std::string_view name) {
  size_t start = nameStart(name);
  if (start <= 1) return std::string(name.substr(0, start));
  return std::string(name.substr(0, start - 1));
}

std::string extractFileName(std::string_view name) {
  return std::string(name.substr(nameStart(name)));
}
std::string extractFileExt(std::string_view name) {
  return std::string(name.substr(extStart(name)));
}

std::string changeFileExt(std::string_view name, std::string_view extension) {
  return std::string(name.substr(0, extStart(name))) + std::string(extension);
}

}  // namespace vx::script
