// The program's folder: where the settings files and the default data folder
// live. A portable install keeps them beside the executable; an install the
// user cannot write to keeps them in the user's data folder instead.
#pragma once

#include <filesystem>
#include <optional>

namespace vx::files {

struct ProgramFolderInputs {
  std::optional<std::filesystem::path> home;  // --home DIR: used as given
  std::filesystem::path executableFolder;
  std::optional<std::filesystem::path> xdgDataHome;  // $XDG_DATA_HOME when set and absolute
  std::filesystem::path userHome;                    // $HOME
};

// --home when given; else the executable's folder when it is writable; else
// $XDG_DATA_HOME/Vantrix, or ~/.local/share/Vantrix without it.
std::filesystem::path chooseProgramFolder(const ProgramFolderInputs& in);

// The same rule for this process: the executable's folder from the system,
// the rest from the environment. `home` is the --home argument, if any.
std::filesystem::path programFolder(const std::optional<std::filesystem::path>& home);

// Takes "--home DIR" out of the arguments (wherever it stands) and returns
// DIR; argc and argv are shortened accordingly.
std::optional<std::filesystem::path> takeHomeOption(int& argc, char** argv);

}  // namespace vx::files
