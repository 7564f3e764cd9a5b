// Path splitting on character boundaries.
#include "rtl/file_names.h"

#include "rtl/mbcs.h"
#include "rtl/string_search.h"

namespace vx::rtl {

namespace {

constexpr std::string_view kDelimiters = "/\\";

// Bytes up to and including the last delimiter.
std::size_t pathLength(std::string_view path) {
  return static_cast<std::size_t>(lastDelimiter(kDelimiters, path));
}

bool endsWithDelimiter(std::string_view path) {
  // The empty check keeps the position passed to isDelimiter from being 0.
  return !path.empty() && isDelimiter(kDelimiters, path, static_cast<std::int64_t>(path.size()));
}

// Byte offset of the extension's dot, or npos.
std::size_t extensionDot(std::string_view path) {
  // The last dot or delimiter wins, so a dot in a directory name is ignored: in "a.d/b" the last
  // match is '/', giving no extension; in "a/b.txt" it is the dot, at offset 3.
  const std::size_t dot = static_cast<std::size_t>(lastDelimiter(".\\/", path));
  if (dot == 0 || path[dot - 1] != '.') return std::string_view::npos;
  return dot - 1;
}

}  // namespace

std::string extractFileName(std::string_view path) {
  return std::string(path.substr(pathLength(path)));
}

std::string extractFilePath(std::string_view path) {
  return std::string(path.substr(0, pathLength(path)));
}

std::string extractFileDir(std::string_view path) {
  std::size_t n = pathLength(path);
  // A pathLength of 1 is the root "/" and keeps its delimiter; "/usr/bin" has 5, giving "/usr".
  if (n > 1) --n;
  return std::string(path.substr(0, n));
}

std::string extractFileExt(std::string_view path) {
  const std::size_t dot = extensionDot(path);
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string changeFileExt(std::string_view path, std::string_view extension) {
  const std::size_t dot = extensionDot(path);
  // Without an extension the offset is npos, so substr keeps the whole path and the extension is
  // appended.
  return std::string(path.substr(0, dot)) + std::string(extension);
}

std::string includeTrailingPathDelimiter(std::string_view path) {
  std::string out(path);
  // An empty path becomes "/".
  if (!endsWithDelimiter(path)) out += kPathDelim;
  return out;
}

std::string excludeTrailingPathDelimiter(std::string_view path) {
  if (!endsWithDelimiter(path)) return std::string(path);
  // Only one trailing delimiter is removed.
  return std::string(path.substr(0, path.size() - 1));
}

}  // namespace vx::rtl
