// File-name parts as scripts take them apart (ExtractFilePath and its
// kin), for '/'-separated names. A "//server/share" prefix is the drive.
#pragma once

#include <string>
#include <string_view>

namespace vx::script {

std::string extractFileDrive(std::string_view name);
std::string extractFilePath(std::string_view name);  // up to and including the last '/'
std::string extractFileDir(
    std::string_view name);  // the same without that '/', except for the root
std::string extractFileName(std::string_view name);
std::string extractFileExt(
    std::string_view name);  // from the last '.' of the name part, '.' included
std::string changeFileExt(std::string_view name, std::string_view extension);

}  // namespace vx::script
