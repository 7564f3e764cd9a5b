// File name parts (SysUtils): ExtractFileName, ExtractFilePath,
// ExtractFileDir, ExtractFileExt, ChangeFileExt and the trailing delimiter
// helpers. As Free Pascal on Linux: both '/' and '\' separate directories
// (scripts written for Windows keep working), there is no drive letter, and
// the delimiter added is '/'. A '\' that is the trail byte of a double-byte
// character is part of that character, never a delimiter.
#pragma once

#include <string>
#include <string_view>

namespace vx::rtl {

inline constexpr char kPathDelim = '/';

std::string extractFileName(std::string_view path);
// With the trailing delimiter.
std::string extractFilePath(std::string_view path);
// Without the trailing delimiter, unless it is the root.
std::string extractFileDir(std::string_view path);
// From the last '.' of the name, the dot included; empty without one.
std::string extractFileExt(std::string_view path);
std::string changeFileExt(std::string_view path, std::string_view extension);
std::string includeTrailingPathDelimiter(std::string_view path);
std::string excludeTrailingPathDelimiter(std::string_view path);

}  // namespace vx::rtl
