// The system facts behind GetWMIString and GetWMIPropertyWhere: the common
// WMI classes with their usual property names, read from /proc, /sys and
// /etc/os-release. Values are texts as WMI would render them (numbers in
// decimal, booleans "True"/"False"); what the system does not tell is NULL.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "script/ext/wql.h"

namespace vx::script {

// The instances of a class; empty for a class we do not provide. `root` is
// the file-system root to read from ("/" for this machine).
std::vector<WmiObject> wmiInstances(std::string_view className,
                                    const std::filesystem::path& root = "/");

// Runs a query on this machine; `host` other than empty, ".", "localhost"
// or this machine's name gives no objects, as a failed remote connection does.
std::vector<WmiObject> wmiQuery(std::string_view host, std::string_view wql);

}  // namespace vx::script
