/*
 * Finds the folder for the settings files. programFolder gathers the --home value, the
 * executable's folder and the environment into ProgramFolderInputs, and chooseProgramFolder
 * applies the precedence to them.
 */
#include "files/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>

namespace vx::files {
namespace fs = std::filesystem;

namespace {

bool writableFolder(const fs::path& dir) {
  std::error_code ec;
  // Files can be created in a folder only with both write and search permission on it; an error
  // from is_directory counts as no folder.
  return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

std::optional<fs::path> absoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  fs::path p(v);
  if (!p.is_absolute()) return std::nullopt;  // as the XDG rules ask
  return p;
}

}  // namespace

fs::path chooseProgramFolder(const ProgramFolderInputs& in) {
  if (in.home) return *in.home;
  if (!in.executableFolder.empty() && writableFolder(in.executableFolder))
    return in.executableFolder;
  fs::path data = in.xdgDataHome ? *in.xdgDataHome : in.userHome / ".local" / "share";
  return data / "Vantrix";
}

fs::path programFolder(const std::optional<fs::path>& home) {
  ProgramFolderInputs in;
  in.home = home;
  std::error_code ec;
  // If the link cannot be read, executableFolder stays empty and that choice is skipped.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) in.executableFolder = exe.parent_path();
  in.xdgDataHome = absoluteEnv("XDG_DATA_HOME");
  if (auto home = absoluteEnv("HOME")) {
    in.userHome = *home;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    in.userHome = pw->pw_dir;
  }
  return chooseProgramFolder(in);
}

std::optional<fs::path> takeHomeOption(int& argc, char** argv) {
  std::optional<fs::path> home;
  int out = 0;
  for (int i = 0; i < argc; ++i) {
    // A trailing --home with no value is kept as an ordinary argument; when --home appears twice,
    // the last value wins.
    if (std::strcmp(argv[i], "--home") == 0 && i + 1 < argc) {
      home = fs::path(argv[++i]);
      continue;
    }
    argv[out++] = argv[i];
  }
  argc = out;
  return home;
}

}  // namespace vx::files
