/*
 * Checks the data file reader and writer against stored fixture files. Decoding keeps field texts,
 * display records and script texts exactly as stored, and encoding a decoded file gives back its
 * bytes. Damaged or foreign input fails with one shared message. Saving is tested in a scratch
 * folder: a second save keeps the previous file as a .VBK backup, a failed write leaves the old
 * file in place, and a symbolic link is followed to its target. The default name chooser and the
 * list text splitter are covered too.
 */
#include "files/data_file.h"

#include <gtest/gtest.h>

#include "files/default_name.h"
#include "files/file_error.h"
#include "files/list_text.h"
#include "scratch_folder.h"

namespace {

using vx::files::DataFile;
using vx::files::FileError;
using vx::testing::FileSizeLimit;
using vx::testing::fixture;
using vx::testing::readBytes;
using vx::testing::ScratchFolder;
using vx::testing::writeBytes;
namespace fs = std::filesystem;

// The message a load fails with, or "" when it succeeds.
std::string loadFailure(const fs::path& p) {
  // Only FileError is caught; any other exception escapes and fails the test as an error instead
  // of yielding a message.
  try {
    vx::files::loadDataFile(p);
    return "";
  } catch (const FileError& e) {
    return e.what();
  }
}

// The definition list a cleared field starts with: one reference line for
// every other field (Main is never referred to).
std::string crossReferences(const std::string& self) {
  std::string text;
  for (const char* n : {"A", "B", "C", "D", "E", "F"})
    if (self != n) text += std::string(n) + " := TNValEditEx( nvlex" + n + " );\r\n";
  return text;
}

DataFile newSet() {
  DataFile d;
  // These are the names in the order the file stores its fields, so index 1 is Main and each field
  // skips only its own name.
  const char* storedNames[] = {"A", "Main", "B", "C", "D", "E", "F"};
  for (int i = 0; i < vx::files::kFieldCount; ++i)
    d.fields[i].definitionList = crossReferences(storedNames[i]);
  return d;
}

TEST(DataFile, ReadsTheSampleInStoredOrder) {
  const DataFile d = vx::files::loadDataFile(fixture("sample_v2.VDT"));
  const auto& a = d.fields[0];
  const auto& main = d.fields[1];
  EXPECT_EQ(a.dataList, "1\r\n2.5\r\n-3\r\n");
  // A's list is the five references to the other fields followed by its own constant line.
  EXPECT_EQ(a.definitionList, crossReferences("A") + "TAX := 0.08;\r\n");
  EXPECT_EQ(a.lookupTable, "0, 100\r\n10, 200\r\n");
  EXPECT_EQ(a.expression, "1+\r\n2") << "a formula's line break is kept";
  // The comment is compared as the raw stored bytes, so decoding does not convert its encoding.
  EXPECT_EQ(a.comment, "\x90\xC5\x8D\x9E\x82\xDD\x89\xBF\x8A\x69") << "CP932 bytes as stored";
  EXPECT_EQ(main.expression, "A*(1+TAX)");
  EXPECT_EQ(main.definitionList, crossReferences("Main"));
  EXPECT_EQ(d.fields[2].expression, "SUM(1,2,3)");
  EXPECT_EQ(d.fields[6].expression, "2^3^2");

  // There is one record per field in stored order; the seventh, F's, keeps the out-of-range 20 as
  // read.
  const vx::files::DisplayBlock expected = {
      {{true, -1}, {true, 2}, {false, 0}, {true, 14}, {false, -1}, {true, 3}, {true, 20}}};
  EXPECT_EQ(d.display, expected) << "FixDecimal 20 is kept for the field to clamp";
  EXPECT_EQ(d.scriptTexts[vx::files::kScriptSource], "program VantrixScript;\r\nbegin\r\nend.");
  EXPECT_EQ(d.scriptTexts[vx::files::scriptEditText(0)], "1");  // Main
  EXPECT_EQ(d.scriptTexts[vx::files::scriptEditText(6)], "x");  // F
  EXPECT_EQ(d.scriptTexts[vx::files::kScriptUserForm], "object frmUser: TForm\r\nend\r\n");
}

TEST(DataFile, WritesExactlyTheBytesItReads) {
  const std::string bytes = readBytes(fixture("sample_v2.VDT"));
  // This is a round trip at the byte level: any detail the decoder dropped or normalised would
  // make the two strings differ.
  EXPECT_EQ(vx::files::encodeDataFile(vx::files::decodeDataFile(bytes)), bytes);
}

TEST(DataFile, ReadsVersionZeroWithoutScriptTexts) {
  const DataFile v0 = vx::files::loadDataFile(fixture("sample_v0.VDT"));
  DataFile v2 = vx::files::loadDataFile(fixture("sample_v2.VDT"));
  for (const std::string& t : v0.scriptTexts) EXPECT_EQ(t, "");
  // Version 0 stores no script texts. Clearing them in the version 2 sample must therefore leave
  // two equal sets, so every other part of the two fixtures matches.
  v2.scriptTexts = {};
  EXPECT_EQ(v0, v2);
}

TEST(DataFile, PassesOverScriptTextsBeyondNine) {
  const DataFile d = vx::files::loadDataFile(fixture("eleven_scripts.VDT"));
  // Script texts past the ninth are read over and discarded, so the file compares equal to the
  // nine-text sample.
  EXPECT_EQ(d, vx::files::loadDataFile(fixture("sample_v2.VDT")));
}

TEST(DataFile, RefusesDamagedAndForeignFiles) {
  const char* cases[] = {"truncated.VDT",  "padded.VDT",          "short_header.VDT",
                         "no_lengths.VDT", "negative_length.VDT", "huge_script_count.VDT",
                         "foreign.txt"};
  // Every one of these, from a file cut short to a plain text file, gives the same shared message
  // rather than one per fault.
  for (const char* name : cases)
    EXPECT_EQ(loadFailure(fixture(name)), vx::files::kNotDataFileMessage) << name;
  // fixture("") is the fixtures folder itself, so opening a directory counts as not a data file.
  EXPECT_EQ(loadFailure(fixture("")), vx::files::kNotDataFileMessage) << "a folder";
  // Only an absent path gets the separate missing-file message.
  EXPECT_EQ(loadFailure(fixture("absent.VDT")), vx::files::kMissingDataFileMessage);
}

TEST(DataFile, NewSetHoldsOnlyTheFixedPartsAndCrossReferences) {
  const DataFile d = newSet();
  std::size_t references = 0;
  for (const auto& f : d.fields) references += f.definitionList.size();
  const std::string bytes = vx::files::encodeDataFile(d);
  // The first 16 + 4 bytes are the header checked on the next line. The other terms are fixed-size
  // parts, and the reference text is the only variable content of a new set.
  EXPECT_EQ(bytes.size(), 16u + 4 + 36 + 56 + 140 + references);
  EXPECT_EQ(bytes.substr(0, 20), std::string("Vantrix Ver.0002\x09\0\0\0", 20));
  EXPECT_EQ(vx::files::decodeDataFile(bytes), d);
}

TEST(DataFile, SavingOverAFileKeepsThePreviousOneAsBackup) {
  ScratchFolder dir;
  const fs::path target = dir / "Work.VDT";
  DataFile first = newSet();
  first.fields[1].expression = "1+1";
  DataFile second = first;
  second.fields[1].expression = "2+2";

  // The first save finds no file at target, so there is nothing to back up.
  vx::files::saveDataFile(target, first);
  EXPECT_FALSE(fs::exists(dir / "Work.VBK")) << "nothing to back up the first time";
  vx::files::saveDataFile(target, second);
  EXPECT_EQ(vx::files::loadDataFile(target), second);
  // The backup name swaps .VDT for .VBK; a name without an extension gets .VBK appended.
  EXPECT_EQ(vx::files::loadDataFile(dir / "Work.VBK"), first);
  EXPECT_EQ(vx::files::backupPathFor("/x/NoExtension"), fs::path("/x/NoExtension.VBK"));
}

TEST(DataFile, AFailedSaveLeavesTheOldFileAndNoLeftovers) {
  ScratchFolder dir;
  const fs::path target = dir / "Work.VDT";
  // Saving an empty set once creates the file that the later failed save must leave untouched.
  vx::files::saveDataFile(target, DataFile{});
  const std::string before = readBytes(target);
  DataFile larger;
  larger.fields[0].comment = std::string(4000, 'x');

  {
    // While limit lives, this process may write at most 1000 bytes, and the 4000-byte comment
    // pushes the new file past that. Leaving the block restores the limit before the checks read
    // any files.
    FileSizeLimit limit(1000);
    EXPECT_THROW(vx::files::saveDataFile(target, larger), FileError);
  }
  EXPECT_EQ(readBytes(target), before);
  // The backup holds the old bytes even though the save that made it then failed.
  EXPECT_EQ(readBytes(dir / "Work.VBK"), before);
  // Exactly two entries remain, Work.VDT and Work.VBK.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2)
      << "the temporary file is gone";
}

TEST(DataFile, SavingThroughALinkReplacesTheLinkedFileWithItsPermissions) {
  ScratchFolder dir;
  const fs::path real = dir / "real.VDT";
  const fs::path link = dir / "link.VDT";
  vx::files::saveDataFile(real, newSet());
  // The file is set to owner read and write only, so a save that created a fresh file with default
  // modes would show in the check below.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(real, link);

  DataFile changed = newSet();
  changed.fields[3].comment = "c";
  vx::files::saveDataFile(link, changed);
  // The link is not replaced by a regular file; the new bytes land in real.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(vx::files::loadDataFile(real), changed);
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(DefaultName, ProposesTheFirstFreeNumber) {
  ScratchFolder dir;
  EXPECT_EQ(vx::files::nextDefaultDataFileName(dir.path()), dir / "Vntrx001.VDT");
  writeBytes(dir / "Vntrx001.VDT", "");
  writeBytes(dir / "Vntrx003.VDT", "");
  // Vntrx003 being taken does not matter, because the first gap, 002, is chosen.
  EXPECT_EQ(vx::files::nextDefaultDataFileName(dir.path()), dir / "Vntrx002.VDT");
  // A folder that does not exist is not an error; it holds no files, so 001 is proposed.
  EXPECT_EQ(vx::files::nextDefaultDataFileName(dir / "missing"), dir / "missing" / "Vntrx001.VDT");
}

}  // namespace

namespace {

// listLines treats CR LF, a lone LF and a lone CR each as one break. A final break ends the last
// line without starting an empty one, so "\r\n" is one empty line and "" is none.
TEST(ListText, LinesEndAtAnyLineBreak) {
  using Lines = std::vector<std::string>;
  // clang-format off
  const std::pair<const char*, Lines> cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r\n\r\n", {"a", "b", ""}},
      {"\r\n", {""}},
  };
  // clang-format on
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(vx::files::listLines(text), lines) << text;
    // listText ends every line with CR LF, so splitting its output gives back the same lines in
    // each case.
    EXPECT_EQ(vx::files::listLines(vx::files::listText(lines)), lines) << text;
  }
  // The last line gets its CR LF too, even when it is empty.
  EXPECT_EQ(vx::files::listText({"x", ""}), "x\r\n\r\n");
}

}  // namespace
