/*
 * Checks how the program folder is chosen and how --home is taken from the command line. An
 * explicit home comes first, then an existing program folder, then XDG_DATA_HOME/Vantrix, and then
 * .local/share/Vantrix under the home directory.
 */
#include "files/program_folder.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace {

using vx::files::ProgramFolderInputs;
using vx::testing::ScratchFolder;
namespace fs = std::filesystem;

TEST(ProgramFolder, HomeOptionThenWritableProgramFolderThenUserData) {
  ScratchFolder dir;
  struct Case {
    const char* what;
    ProgramFolderInputs in;
    fs::path expected;
  };
  // clang-format off
  const Case cases[] = {
      {"--home wins", {dir / "h", dir.path(), std::nullopt, "/home/u"}, dir / "h"},
      {"writable program folder", {std::nullopt, dir.path(), "/xdg", "/home/u"}, dir.path()},
      {"missing program folder, XDG", {std::nullopt, dir / "gone", "/xdg", "/home/u"},
       "/xdg/Vantrix"},
      {"no XDG_DATA_HOME", {std::nullopt, dir / "gone", std::nullopt, "/home/u"},
       "/home/u/.local/share/Vantrix"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(vx::files::chooseProgramFolder(c.in), c.expected) << c.what;
}

TEST(ProgramFolder, HomeOptionIsTakenOutOfTheArguments) {
  // takeHomeOption removes both --home and its value and shifts the remaining arguments down,
  // which lowers argc from 4 to 2.
  char a0[] = "file.VDT", a1[] = "--home", a2[] = "/tmp/h", a3[] = "x";
  char* argv[] = {a0, a1, a2, a3};
  int argc = 4;
  EXPECT_EQ(vx::files::takeHomeOption(argc, argv), fs::path("/tmp/h"));
  ASSERT_EQ(argc, 2);
  EXPECT_STREQ(argv[0], "file.VDT");
  EXPECT_STREQ(argv[1], "x");
}

}  // namespace
