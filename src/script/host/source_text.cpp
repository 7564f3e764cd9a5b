/*
 * Reads a script or include file whole as bytes and hands it on in CP932, converting only text
 * that is valid UTF-8.
 */
#include "script/host/source_text.h"

#include <fstream>
#include <sstream>

#include "text/sjis.h"

namespace vx::script {

bool readSourceFile(const std::filesystem::path& path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // On any failure before this point, text keeps what it held; it is only assigned once the file
  // has been read.
  if (in.bad()) return false;
  text = bytes.str();
  if (sjis::isValidUtf8(text)) text = sjis::fromUtf8(text);
  return true;
}

}  // namespace vx::script
