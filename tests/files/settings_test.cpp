/*
 * Tests the two settings files kept in the program folder. iVantrix.ini is text: a missing file or
 * a bad value reads as the default, saving replaces only its own keys and keeps other lines, and
 * section and key names match in any letter case. _Vantrix.ini is binary, holding the display
 * records followed by the data folder path. A first start, a vanished folder or a garbled file
 * resets it to the factory values and creates CalcData.
 */
#include <gtest/gtest.h>

#include "files/display_defaults.h"
#include "files/ini_file.h"
#include "files/text_settings.h"
#include "text/sjis.h"
#include "scratch_folder.h"

namespace {

using vx::files::DisplayBlock;
using vx::files::DisplayDefaults;
using vx::files::TextSettings;
using vx::testing::readBytes;
using vx::testing::ScratchFolder;
using vx::testing::writeBytes;
namespace fs = std::filesystem;

TEST(TextSettings, MissingFileGivesTheDefaults) {
  ScratchFolder dir;
  EXPECT_EQ(vx::files::loadTextSettings(dir.path()), TextSettings{});
  EXPECT_FALSE(fs::exists(dir / "iVantrix.ini")) << "loading never creates the file";
}

TEST(TextSettings, WritesEveryKeyAndReadsThemBack) {
  ScratchFolder dir;
  // The values are given in the order the saved text shows them: DISABLED, the five SCRIPT_FORM
  // sizes, FONT_SIZE and the power option.
  TextSettings s{true, 10, 20, 300, 400, 150, 12, true};
  vx::files::saveTextSettings(dir.path(), s);
  // Sections are separated by a blank line, and every line ends in CR LF.
  EXPECT_EQ(readBytes(dir / "iVantrix.ini"),
            "[GUIDANCE]\r\nDISABLED=1\r\n\r\n"
            "[SCRIPT_FORM]\r\nWIN_TOP=10\r\nWIN_LEFT=20\r\nWIN_HEIGHT=300\r\nWIN_WIDTH=400\r\n"
            "PNL_HEIGHT=150\r\n\r\n"
            "[SCRIPT_CODE]\r\nFONT_SIZE=12\r\n\r\n"
            "[CALC_OPTION]\r\nPOWER_ASSOCIATIVE=NOEXCEL\r\n");
  EXPECT_EQ(vx::files::loadTextSettings(dir.path()), s);
  s.speechMuted = false;
  s.powerRightAssociative = false;
  vx::files::saveTextSettings(dir.path(), s);
  const std::string text = readBytes(dir / "iVantrix.ini");
  // Booleans are saved as 0 or 1, and the power option as EXCEL or NOEXCEL.
  EXPECT_NE(text.find("DISABLED=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("POWER_ASSOCIATIVE=EXCEL\r\n"), std::string::npos);
}

TEST(TextSettings, AProgramFolderNotYetMadeIsCreated) {
  ScratchFolder dir;
  const fs::path folder = dir / "share" / "Vantrix";
  // saveTextSettings creates the missing share/Vantrix folders before writing.
  vx::files::saveTextSettings(folder, TextSettings{});
  EXPECT_EQ(vx::files::loadTextSettings(folder), TextSettings{});
  EXPECT_TRUE(fs::exists(folder / "iVantrix.ini"));
}

TEST(TextSettings, GarbageValuesReadAsTheirDefaults) {
  ScratchFolder dir;
  writeBytes(dir / "iVantrix.ini",
             "; kept by hand\n[guidance]\ndisabled = 2\n[SCRIPT_FORM]\nWIN_TOP=abc\nWIN_LEFT=12px\n"
             "WIN_HEIGHT=99999999999\nWIN_WIDTH= -5 \n[Script_Code]\nFONT_SIZE=\n"
             "[CALC_OPTION]\nPOWER_ASSOCIATIVE=NoExcel\n\x01\xff garbage without equals\n");
  // Only three values survive. Text, a trailing unit, a number too large and an empty value all
  // fall back to their defaults, while the lowercase section, the spaces around = and the -5 are
  // accepted.
  TextSettings expected;
  expected.speechMuted = true;  // any non-zero number
  expected.windowWidth = -5;
  expected.powerRightAssociative = true;  // in any letter case
  EXPECT_EQ(vx::files::loadTextSettings(dir.path()), expected);

  vx::files::saveTextSettings(dir.path(), expected);
  const std::string text = readBytes(dir / "iVantrix.ini");
  // rfind at position 0 tests that the text starts with this prefix. The hand-written line and the
  // lowercase section stay, LF endings become CR LF, and DISABLED takes the old disabled line's
  // place.
  EXPECT_EQ(text.rfind("; kept by hand\r\n[guidance]\r\nDISABLED=1\r\n", 0), 0u)
      << "other lines stay, the key is replaced in place:\n"
      << text;
  EXPECT_EQ(vx::files::loadTextSettings(dir.path()), expected);
}

TEST(TextSettings, OnlyNoexcelGroupsPowersFromTheRight) {
  // Surrounding spaces are trimmed and case is ignored, but the value must otherwise be exactly
  // NOEXCEL; anything else, the empty value included, groups from the left.
  const std::pair<const char*, bool> cases[] = {{"NOEXCEL", true},   {"noexcel", true},
                                                {" NOEXCEL ", true}, {"EXCEL", false},
                                                {"NOEXCEL2", false}, {"", false}};
  for (const auto& [value, right] : cases) {
    ScratchFolder dir;
    writeBytes(dir / "iVantrix.ini",
               std::string("[CALC_OPTION]\nPOWER_ASSOCIATIVE=") + value + "\n");
    EXPECT_EQ(vx::files::loadTextSettings(dir.path()).powerRightAssociative, right) << value;
  }
}

TEST(IniFile, AddsAMissingKeyAtTheEndOfItsSection) {
  vx::files::IniFile ini("[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n");
  // Lookups ignore case, so section a is [A]. The new key goes after A's last key, before the
  // blank line that ends the section.
  ini.set("a", "Z", "3");
  EXPECT_EQ(ini.text(), "[A]\r\nX=1\r\nZ=3\r\n\r\n[B]\r\nY=2\r\n");
  EXPECT_EQ(ini.integer("A", "z", 0), 3);
}

DisplayBlock sampleBlock() {
  return {{{false, 2}, {true, -1}, {true, 0}, {false, 14}, {true, 5}, {true, -1}, {false, 1}}};
}

TEST(DisplayDefaults, FirstStartWritesTheFactoryDefaultsAndCreatesTheDataFolder) {
  ScratchFolder dir;
  const DisplayDefaults d = vx::files::loadDisplayDefaults(dir.path());
  EXPECT_EQ(d.display, DisplayBlock{});
  EXPECT_EQ(d.dataFolder, dir / "CalcData");
  // A first start with no file creates the default data folder and writes the file at once.
  EXPECT_TRUE(fs::is_directory(dir / "CalcData"));
  std::string expected;
  for (int i = 0; i < 7; ++i) expected += std::string("\x01\0\0\0\xff\xff\xff\xff", 8);
  // The file is seven 8-byte records followed directly by the folder path, with no separator or
  // terminator.
  EXPECT_EQ(readBytes(dir / "_Vantrix.ini"), expected + (dir / "CalcData").string());
}

TEST(DisplayDefaults, RoundTripsRecordsAndFolder) {
  ScratchFolder dir;
  // A Japanese folder name is stored in CP932; one CP932 cannot spell is
  // stored as UTF-8 so it is not lost.
  for (const char* name : {"データ", "données", "\xF0\x9F\x98\x80"}) {
    // Each folder is created first, because loading resets a saved folder that does not exist.
    const DisplayDefaults d{sampleBlock(), dir / name};
    fs::create_directories(d.dataFolder);
    vx::files::saveDisplayDefaults(dir.path(), d);
    EXPECT_EQ(vx::files::loadDisplayDefaults(dir.path()), d) << name;
  }
  vx::files::saveDisplayDefaults(dir.path(), {sampleBlock(), dir / "データ"});
  // The path starts at byte 56, after the seven records, and is stored in CP932 rather than UTF-8.
  EXPECT_EQ(readBytes(dir / "_Vantrix.ini").substr(56),
            vx::sjis::fromUtf8((dir / "データ").string()));
}

TEST(DisplayDefaults, RecordsAloneKeepTheFactoryFolderWithoutCreatingIt) {
  ScratchFolder dir;
  std::string bytes;
  vx::files::appendDisplayBlock(bytes, sampleBlock());
  writeBytes(dir / "_Vantrix.ini", bytes);
  const DisplayDefaults d = vx::files::loadDisplayDefaults(dir.path());
  EXPECT_EQ(d.display, sampleBlock());
  EXPECT_EQ(d.dataFolder, dir / "CalcData");
  // A file holding only the records keeps them, and in that case the default folder is not
  // created.
  EXPECT_FALSE(fs::exists(dir / "CalcData"));
}

TEST(DisplayDefaults, AVanishedFolderOrAGarbledFileResets) {
  // clang-format off
  const std::pair<const char*, std::string> cases[] = {
      {"folder moved away", "/no/such/folder"},
      {"a Windows path", "C:\\Vantrix\\CalcData"},
      {"NUL inside the path", std::string("/tmp\0x", 6)},
  };
  // clang-format on
  for (const auto& [what, folder] : cases) {
    ScratchFolder dir;
    std::string bytes;
    vx::files::appendDisplayBlock(bytes, sampleBlock());
    writeBytes(dir / "_Vantrix.ini", bytes + folder);
    // An unusable path resets the records as well as the folder, and CalcData is then created.
    EXPECT_EQ(vx::files::loadDisplayDefaults(dir.path()),
              (DisplayDefaults{DisplayBlock{}, dir / "CalcData"}))
        << what;
    EXPECT_TRUE(fs::is_directory(dir / "CalcData")) << what;
  }
  ScratchFolder dir;
  writeBytes(dir / "_Vantrix.ini", "short");
  EXPECT_EQ(vx::files::loadDisplayDefaults(dir.path()).display, DisplayBlock{});
  // A file too short for the records is replaced by the factory records plus the CalcData path.
  EXPECT_EQ(readBytes(dir / "_Vantrix.ini").size(), 56 + (dir / "CalcData").string().size())
      << "the garbled file is replaced";
}

}  // namespace
