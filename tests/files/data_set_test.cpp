// Loading a data file into the field network and saving it from there, as
// Open and Save do.
#include "model/data_set.h"

#include <gtest/gtest.h>

#include "files/file_error.h"
#include "scratch_folder.h"

namespace {

using vx::FieldNetwork;
using vx::files::DataFile;
using vx::files::DisplayBlock;
using vx::files::FileError;
using vx::testing::fixture;
using vx::testing::readBytes;
using vx::testing::ScratchFolder;
namespace fs = std::filesystem;

// Each test gets a fresh network and display block. open turns a FileError into its message and
// counts how often openDataSet calls the clearing callback, which must also clear the network
// itself.
class DataSetTest : public ::testing::Test {
 protected:
  // Opens `path`; returns the failure message, "" on success.
  std::string open(const fs::path& path) {
    try {
      // The callback is how openDataSet empties the network, so the count shows whether an open
      // cleared it.
      vx::files::openDataSet(path, net, display, [this] {
        ++clears;
        net.clearAll();
      });
      return "";
    } catch (const FileError& e) {
      return e.what();
    }
  }

  FieldNetwork net;
  DisplayBlock display;
  int clears = 0;
};

TEST_F(DataSetTest, OpenPutsTheFileIntoTheFieldsAndRecalculates) {
  ASSERT_EQ(open(fixture("sample_v2.VDT")), "");
  EXPECT_EQ(clears, 1);
  const vx::CalcField& a = net.field(vx::kFieldA);
  EXPECT_EQ(a.Expression(), "1+\r\n2");
  // The value is computed once loading ends, so the field shows 3 and not the formula text.
  EXPECT_EQ(a.ValueString(), "3") << "evaluated once loading is over";
  // Only the set's own constant is listed; the reference lines stored ahead of it in the
  // definition text are not.
  EXPECT_EQ(net.constants(vx::kFieldA), std::vector<std::string>{"TAX := 0.08;"});
  EXPECT_EQ(a.DataList().lines(), (std::vector<std::string>{"1", "2.5", "-3"}));
  EXPECT_EQ(a.VLookupTable().lines(), (std::vector<std::string>{"0, 100", "10, 200"}));
  EXPECT_EQ(net.comments[vx::kFieldA], "税込み価格");
  EXPECT_EQ(net.comments[vx::kMain], "合計");
  EXPECT_EQ(net.ScriptTexts[vx::kScriptSource], "program VantrixScript;\r\nbegin\r\nend.");

  // Display records in stored order A, Main, B, ...: B has no commas and no
  // decimals; F's 20 is clamped by the field but kept in the settings.
  EXPECT_FALSE(net.field(vx::kFieldB).PutAComma());
  EXPECT_EQ(net.field(vx::kFieldB).FixDecimal(), 0);
  EXPECT_EQ(net.field(vx::kMain).FixDecimal(), 2);
  // F's stored 20 becomes 14 in the field, while display still holds 20, which is how the
  // byte-for-byte save below can write it back.
  EXPECT_EQ(net.field(vx::kFieldF).FixDecimal(), 14);
  EXPECT_EQ(display[6].fixDecimal, 20);

  // After an open the set is unmodified, loading has finished, and the data name is the file name
  // without its extension.
  EXPECT_FALSE(net.Modified());
  EXPECT_FALSE(net.LoadingData);
  EXPECT_EQ(net.dataName(), "sample_v2");
}

TEST_F(DataSetTest, WhatWasOpenedIsWrittenBackByteForByte) {
  ASSERT_EQ(open(fixture("sample_v2.VDT")), "");
  // collectDataFile gathers the network and display back into a DataFile; any detail lost on the
  // way would break the byte match.
  EXPECT_EQ(vx::files::encodeDataFile(vx::files::collectDataFile(net, display)),
            readBytes(fixture("sample_v2.VDT")));
}

TEST_F(DataSetTest, AForeignFileLeavesACleanNewSet) {
  ASSERT_EQ(open(fixture("sample_v2.VDT")), "");
  net.setModified(true);
  // A file that exists but is not a data file triggers a second clear. This leaves a new set
  // rather than a mix of old and new.
  EXPECT_EQ(open(fixture("truncated.VDT")), vx::files::kNotDataFileMessage);
  EXPECT_EQ(clears, 2);
  EXPECT_FALSE(net.LoadingData);
  EXPECT_EQ(net.field(vx::kFieldA).Expression(), "");
  EXPECT_EQ(net.ScriptTexts[vx::kScriptSource], "");
  EXPECT_EQ(net.dataName(), "");
}

TEST_F(DataSetTest, AMissingFileChangesNothing) {
  ASSERT_EQ(open(fixture("sample_v2.VDT")), "");
  EXPECT_EQ(open(fixture("absent.VDT")), vx::files::kMissingDataFileMessage);
  // An absent file causes no clear, so the sample's formula is still in place.
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(net.field(vx::kFieldA).Expression(), "1+\r\n2");
}

TEST_F(DataSetTest, ANewSetWritesTheFixedPartsAndTheReferenceLines) {
  std::size_t references = 0;
  for (int tag = 0; tag < vx::kFieldCount; ++tag)
    for (const std::string& line : FieldNetwork::referenceLines(tag)) references += line.size() + 2;
  const std::string bytes = vx::files::encodeDataFile(vx::files::collectDataFile(net, display));
  // A network that was never opened encodes as the fixed parts plus the reference lines only.
  EXPECT_EQ(bytes.size(), 16u + 4 + 36 + 56 + 140 + references);
}

TEST_F(DataSetTest, SaveClearsTheModifiedMarkOnlyWhenItSucceeds) {
  ScratchFolder dir;
  net.setModified(true);
  vx::files::saveDataSet(dir / "Set.VDT", net, display);
  EXPECT_FALSE(net.Modified());
  EXPECT_EQ(net.dataName(), "Set");

  net.comments[vx::kFieldC] = std::string(5000, 'c');
  net.setModified(true);
  {
    vx::testing::FileSizeLimit limit(2000);
    // The 5000-byte comment cannot fit under the 2000-byte limit, so this save throws.
    EXPECT_THROW(vx::files::saveDataSet(dir / "Other.VDT", net, display), FileError);
  }
  // After the failed save the mark stays set, and the name still refers to the last successful
  // save.
  EXPECT_TRUE(net.Modified());
  EXPECT_EQ(net.dataName(), "Set");
}

}  // namespace
