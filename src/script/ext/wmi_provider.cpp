// The classes of the system-facts provider.
#include "script/ext/wmi_provider.h"

#include <ifaddrs.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "script/ext/hash_catalog.h"

namespace vx::script {

namespace fs = std::filesystem;

namespace {

using Value = std::optional<std::string>;

// The first line of a small file, trimmed; NULL when unreadable or empty.
Value firstLine(const fs::path& p) {
  std::ifstream in(p);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  while (!line.empty() && std::isspace(uint8_t(line.back()))) line.pop_back();
  return line.empty() ? Value() : Value(line);
}

std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// "key: value" or "KEY=value" lines of /proc/meminfo, /proc/cpuinfo blocks,
// /etc/os-release.
std::map<std::string, std::string> keyValues(std::string_view text, char sep) {
  std::map<std::string, std::string> out;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    size_t at = line.find(sep);
    if (at == std::string::npos) continue;
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(" \t\""));
      s.erase(s.find_last_not_of(" \t\"") + 1);
      return s;
    };
    out.emplace(trim(line.substr(0, at)), trim(line.substr(at + 1)));
  }
  return out;
}

Value lookup(const std::map<std::string, std::string>& m, const std::string& key) {
  auto it = m.find(key);
  return it == m.end() ? Value() : Value(it->second);
}

// /proc/meminfo's kB figure for a key.
Value memKb(const fs::path& root, const std::string& key) {
  Value v = lookup(keyValues(fileText(root / "proc/meminfo"), ':'), key);
  return v ? Value(v->substr(0, v->find(' '))) : Value();
}

Value times1024(Value kb) { return kb ? Value(std::to_string(std::stoull(*kb) * 1024)) : Value(); }

std::string hostName() {
  char buf[256] = {};
  gethostname(buf, sizeof buf - 1);
  return buf;
}

Value dmi(const fs::path& root, const char* name) {
  return firstLine(root / "sys/class/dmi/id" / name);
}

// The board's UUID needs root to read; the machine id, unique per install, is
// the stand-in then, written in UUID form.
Value machineUuid(const fs::path& root) {
  if (Value v = dmi(root, "product_uuid")) {
    std::transform(v->begin(), v->end(), v->begin(),
                   [](char c) { return char(std::toupper(uint8_t(c))); });
    return v;
  }
  Value id = firstLine(root / "etc/machine-id");
  if (!id || id->size() != 32) return std::nullopt;
  std::string u = *id;
  std::transform(u.begin(), u.end(), u.begin(),
                 [](char c) { return char(std::toupper(uint8_t(c))); });
  return u.substr(0, 8) + "-" + u.substr(8, 4) + "-" + u.substr(12, 4) + "-" + u.substr(16, 4) +
         "-" + u.substr(20);
}

std::vector<std::map<std::string, std::string>> cpuBlocks(const fs::path& root) {
  std::vector<std::map<std::string, std::string>> blocks;
  std::string text = fileText(root / "proc/cpuinfo");
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find("\n\n", start);
    if (end == std::string::npos) end = text.size();
    auto kv = keyValues(std::string_view(text).substr(start, end - start), ':');
    if (!kv.empty()) blocks.push_back(std::move(kv));
    start = end + 2;
  }
  return blocks;
}

WmiObject computerSystemProduct(const fs::path& root) {
  return {{{"IdentifyingNumber", dmi(root, "product_serial")},
           {"Name", dmi(root, "product_name")},
           {"UUID", machineUuid(root)},
           {"Vendor", dmi(root, "sys_vendor")},
           {"Version", dmi(root, "product_version")}}};
}

WmiObject computerSystem(const fs::path& root) {
  const char* user = std::getenv("USER");
  return {{{"Domain", firstLine(root / "proc/sys/kernel/domainname")},
           {"Manufacturer", dmi(root, "sys_vendor")},
           {"Model", dmi(root, "product_name")},
           {"Name", hostName()},
           {"NumberOfLogicalProcessors", std::to_string(cpuBlocks(root).size())},
           {"NumberOfProcessors",
            std::to_string(std::max<size_t>(1,
                                            [&] {
                                              std::set<std::string> ids;
                                              for (const auto& b : cpuBlocks(root))
                                                ids.insert(lookup(b, "physical id").value_or("0"));
                                              return ids.size();
                                            }()))},
           {"SystemType", "x64-based PC"},
           {"TotalPhysicalMemory", times1024(memKb(root, "MemTotal"))},
           {"UserName", user ? Value(user) : Value()}}};
}

WmiObject operatingSystem(const fs::path& root) {
  auto os = keyValues(fileText(root / "etc/os-release"), '=');
  Value uptime = firstLine(root / "proc/uptime");
  return {{{"BuildNumber", firstLine(root / "proc/sys/kernel/version")},
           {"Caption", lookup(os, "PRETTY_NAME")},
           {"CSName", hostName()},
           {"FreePhysicalMemory", memKb(root, "MemAvailable")},
           {"Manufacturer", lookup(os, "NAME")},
           {"Name", lookup(os, "NAME")},
           {"OSArchitecture", sizeof(void*) == 8 ? "64-bit" : "32-bit"},
           {"SystemUptime", uptime ? Value(uptime->substr(0, uptime->find('.'))) : Value()},
           {"TotalVirtualMemorySize", memKb(root, "SwapTotal")},
           {"TotalVisibleMemorySize", memKb(root, "MemTotal")},
           {"Version", firstLine(root / "proc/sys/kernel/osrelease")}}};
}

std::vector<WmiObject> processors(const fs::path& root) {
  std::map<std::string, std::vector<std::map<std::string, std::string>>> packages;
  for (auto& b : cpuBlocks(root)) packages[lookup(b, "physical id").value_or("0")].push_back(b);
  std::vector<WmiObject> out;
  int n = 0;
  for (const auto& [id, cpus] : packages) {
    const auto& b = cpus.front();
    Value mhz = lookup(b, "cpu MHz");
    out.push_back({{{"DeviceID", "CPU" + std::to_string(n++)},
                    {"CurrentClockSpeed", mhz ? Value(mhz->substr(0, mhz->find('.'))) : Value()},
                    {"Manufacturer", lookup(b, "vendor_id")},
                    {"Name", lookup(b, "model name")},
                    {"NumberOfCores", lookup(b, "cpu cores")},
                    {"NumberOfLogicalProcessors", std::to_string(cpus.size())}}});
  }
  return out;
}

WmiObject bios(const fs::path& root) {
  return {{{"Manufacturer", dmi(root, "bios_vendor")},
           {"ReleaseDate", dmi(root, "bios_date")},
           {"SerialNumber", dmi(root, "product_serial")},
           {"SMBIOSBIOSVersion", dmi(root, "bios_version")},
           {"Version", dmi(root, "bios_version")}}};
}

std::vector<WmiObject> logicalDisks(const fs::path& root) {
  static const std::set<std::string> kDiskTypes = {"ext2",  "ext3", "ext4",  "xfs",
                                                   "btrfs", "vfat", "exfat", "ntfs",
                                                   "ntfs3", "zfs",  "f2fs",  "overlay"};
  std::vector<WmiObject> out;
  std::istringstream in(fileText(root / "proc/mounts"));
  for (std::string dev, dir, type, rest; in >> dev >> dir >> type && std::getline(in, rest);) {
    if (!kDiskTypes.count(type)) continue;
    struct statvfs st {};
    bool known = statvfs(dir.c_str(), &st) == 0;
    auto bytes = [&](unsigned long long blocks) {
      return known ? Value(std::to_string(blocks * st.f_frsize)) : Value();
    };
    out.push_back({{{"DeviceID", dir},
                    {"DriveType", "3"},
                    {"FileSystem", type},
                    {"FreeSpace", bytes(st.f_bavail)},
                    {"Size", bytes(st.f_blocks)},
                    {"VolumeName", dev}}});
  }
  return out;
}

std::vector<WmiObject> networkAdapters(const fs::path& root) {
  std::map<std::string, std::string> addresses;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) == 0) {
    for (ifaddrs* a = list; a; a = a->ifa_next) {
      if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
      char buf[INET_ADDRSTRLEN] = {};
      inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr, buf, sizeof buf);
      addresses[a->ifa_name] = buf;
    }
    freeifaddrs(list);
  }
  std::vector<WmiObject> out;
  std::error_code ec;
  std::vector<fs::path> names;
  for (const auto& e : fs::directory_iterator(root / "sys/class/net", ec))
    names.push_back(e.path());
  std::sort(names.begin(), names.end());
  for (const fs::path& p : names) {
    std::string name = p.filename().string();
    Value mac = firstLine(p / "address");
    if (mac)
      std::transform(mac->begin(), mac->end(), mac->begin(),
                     [](char c) { return char(std::toupper(uint8_t(c))); });
    auto ip = addresses.find(name);
    out.push_back({{{"Description", name},
                    {"Index", firstLine(p / "ifindex")},
                    {"IPAddress", ip == addresses.end() ? Value() : Value(ip->second)},
                    {"IPEnabled", ip == addresses.end() ? "False" : "True"},
                    {"MACAddress", mac}}});
  }
  return out;
}

WmiObject physicalMemory(const fs::path& root) {
  return {{{"Capacity", times1024(memKb(root, "MemTotal"))}, {"Tag", "Physical Memory 0"}}};
}

std::vector<WmiObject> processes(const fs::path& root) {
  std::vector<WmiObject> out;
  std::error_code ec;
  std::vector<long> pids;
  for (const auto& e : fs::directory_iterator(root / "proc", ec)) {
    std::string n = e.path().filename().string();
    if (!n.empty() &&
        std::all_of(n.begin(), n.end(), [](char c) { return std::isdigit(uint8_t(c)); }))
      pids.push_back(std::stol(n));
  }
  std::sort(pids.begin(), pids.end());
  for (long pid : pids) {
    fs::path dir = root / "proc" / std::to_string(pid);
    auto status = keyValues(fileText(dir / "status"), ':');
    if (status.empty()) continue;  // ended meanwhile
    std::string cmd = fileText(dir / "cmdline");
    std::replace(cmd.begin(), cmd.end(), '\0', ' ');
    while (!cmd.empty() && cmd.back() == ' ') cmd.pop_back();
    std::error_code linkError;
    fs::path exe = fs::read_symlink(dir / "exe", linkError);
    Value rss = lookup(status, "VmRSS");
    out.push_back(
        {{{"CommandLine", cmd.empty() ? Value() : Value(cmd)},
          {"ExecutablePath", linkError ? Value() : Value(exe.string())},
          {"Name", lookup(status, "Name")},
          {"ParentProcessId", lookup(status, "PPid")},
          {"ProcessId", std::to_string(pid)},
          {"ThreadCount", lookup(status, "Threads")},
          {"WorkingSetSize", rss ? times1024(rss->substr(0, rss->find(' '))) : Value()}}});
  }
  return out;
}

}  // namespace

std::vector<WmiObject> wmiInstances(std::string_view className, const fs::path& root) {
  using Maker = std::function<std::vector<WmiObject>(const fs::path&)>;
  // clang-format off
  static const std::pair<const char*, Maker> kClasses[] = {
      {"Win32_ComputerSystemProduct", [](const fs::path& r) { return std::vector{computerSystemProduct(r)}; }},
      {"Win32_ComputerSystem", [](const fs::path& r) { return std::vector{computerSystem(r)}; }},
      {"Win32_OperatingSystem", [](const fs::path& r) { return std::vector{operatingSystem(r)}; }},
      {"Win32_Processor", processors},
      {"Win32_BIOS", [](const fs::path& r) { return std::vector{bios(r)}; }},
      {"Win32_LogicalDisk", logicalDisks},
      {"Win32_NetworkAdapterConfiguration", networkAdapters},
      {"Win32_PhysicalMemory", [](const fs::path& r) { return std::vector{physicalMemory(r)}; }},
      {"Win32_Process", processes},
  };
  // clang-format on
  for (const auto& [name, make] : kClasses)
    if (sameName(name, className)) return make(root);
  return {};
}

std::vector<WmiObject> wmiQuery(std::string_view host, std::string_view wql) {
  if (!host.empty() && host != "." && !sameName(host, "localhost") && !sameName(host, hostName()))
    return {};
  std::optional<WqlQuery> q = parseWql(wql);
  if (!q) return {};
  std::vector<WmiObject> out;
  for (WmiObject& o : wmiInstances(q->className))
    if (q->matches(o)) out.push_back(std::move(o));
  return out;
}

}  // namespace vx::script
