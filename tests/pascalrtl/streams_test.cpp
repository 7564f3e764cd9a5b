// TMemoryStream, TFileStream and TStringStream.
#include "rtl/streams.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "rtl/rtl_error.h"

namespace {

using namespace vx::rtl;
namespace fs = std::filesystem;

// Fixture that gives each test its own scratch directory and removes it afterwards.
class StreamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Unique per test and process: CTest runs tests and build trees in parallel.
    dir_ = fs::temp_directory_path() /
           ("vx_pascalrtl_streams_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  // remove_all deletes every file a test created along with the directory, so nothing carries over
  // to the next test.
  void TearDown() override { fs::remove_all(dir_); }
  // Joins a file name onto the test's directory and returns it as a string, the form the stream
  // constructors and loaders take.
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// Rewinds to 0 and reads exactly size() bytes with readBuffer, so the result is the whole content
// whatever the current position was. The position is left at the end.
std::string readAll(Stream& s) {
  s.setPosition(0);
  std::string out(static_cast<std::size_t>(s.size()), '\0');
  s.readBuffer(out.data(), static_cast<std::int64_t>(out.size()));
  return out;
}

// After writing 5 bytes, seek(-2, End) lands at 3. read asks for 8 but returns the 2 it got,
// unlike readBuffer. seek(-4, Current) from 5 lands at 1, and "EL" overwrites bytes 1 and 2.
TEST_F(StreamsTest, MemoryStreamReadsWritesAndSeeks) {
  MemoryStream m;
  m.writeBuffer("hello", 5);
  EXPECT_EQ(m.position(), 5);
  EXPECT_EQ(m.size(), 5);
  EXPECT_EQ(m.seek(-2, SeekOrigin::End), 3);
  char buf[8] = {};
  EXPECT_EQ(m.read(buf, 8), 2);
  EXPECT_EQ(std::string(buf, 2), "lo");
  EXPECT_EQ(m.seek(-4, SeekOrigin::Current), 1);
  m.writeBuffer("EL", 2);
  EXPECT_EQ(readAll(m), "hELlo");
  // Writing past the end fills the gap with zeros.
  m.seek(7, SeekOrigin::Beginning);
  // The position is 7 while the size is 5, so the write grows the stream to 8, with bytes 5 and 6
  // zero.
  m.writeBuffer("!", 1);
  EXPECT_EQ(readAll(m), std::string("hELlo\0\0!", 8));
  m.setSize(2);
  EXPECT_EQ(readAll(m), "hE");
  // The position equals the size after the truncation, so a one-byte readBuffer cannot be
  // satisfied and raises EReadError.
  m.setPosition(2);
  EXPECT_THROW(m.readBuffer(buf, 1), RtlError);
  try {
    m.readBuffer(buf, 1);
  } catch (const RtlError& e) {
    EXPECT_EQ(e.className(), "EReadError");
    EXPECT_STREQ(e.what(), "Stream read error");
  }
  m.clear();
  EXPECT_EQ(m.size(), 0);
}

// Each braced block closes its FileStream before the next opens the same file. kCreate writes
// "abcdef", and setSize cuts it to "abcd". A read-only stream's write returns 0 instead of
// throwing. A read-write open followed by a seek to End appends "Z". kOpenWrite starts at 0, so
// "Q" replaces "a" and read returns 0, giving "QbcdZ".
TEST_F(StreamsTest, FileStreamHonoursTheModes) {
  const std::string name = path("data.bin");
  {
    FileStream f(name, file_mode::kCreate);
    f.writeBuffer("abcdef", 6);
    EXPECT_EQ(f.size(), 6);
    f.setSize(4);
    EXPECT_EQ(f.size(), 4);
  }
  {
    FileStream f(name, file_mode::kOpenRead | file_mode::kShareDenyNone);
    EXPECT_EQ(readAll(f), "abcd");
    EXPECT_EQ(f.write("x", 1), 0);
  }
  {
    FileStream f(name, file_mode::kOpenReadWrite | file_mode::kShareExclusive);
    f.seek(0, SeekOrigin::End);
    f.writeBuffer("Z", 1);
  }
  {
    FileStream f(name, file_mode::kOpenWrite);
    f.writeBuffer("Q", 1);
    char c;
    EXPECT_EQ(f.read(&c, 1), 0);
  }
  FileStream f(name, 0xFFFF & file_mode::kOpenRead);
  EXPECT_EQ(readAll(f), "QbcdZ");
  // Older Delphi's fmCreate ($FFFF) creates too.
  FileStream old(path("old.bin"), 0xFFFF);
  // The file created by the 0xFFFF mode starts empty.
  EXPECT_EQ(old.size(), 0);
}

// Opening a missing file raises EFOpenError, and creating a file in a missing directory raises
// EFCreateError. Both messages quote the path and append the system error text. Opening the
// directory itself as a file also throws.
TEST_F(StreamsTest, FileStreamReportsFailuresAsDelphi) {
  try {
    FileStream f(path("missing.bin"), file_mode::kOpenRead);
    ADD_FAILURE();
  } catch (const RtlError& e) {
    EXPECT_EQ(e.className(), "EFOpenError");
    EXPECT_EQ(std::string(e.what()),
              "Cannot open file \"" + path("missing.bin") + "\". No such file or directory");
  }
  try {
    FileStream f(path("no/such/dir.bin"), file_mode::kCreate);
    ADD_FAILURE();
  } catch (const RtlError& e) {
    EXPECT_EQ(e.className(), "EFCreateError");
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + path("no/such/dir.bin") + "\". No such file or directory");
  }
  EXPECT_THROW(FileStream(dir_.string(), file_mode::kOpenRead), RtlError);
}

// The name is CP932 and reaches the file system as UTF-8.
TEST_F(StreamsTest, FileNamesAreConvertedFromCp932) {
  const std::string cp932 = path("\x8C\x76\x8E\x5A.txt");
  {
    FileStream f(cp932, file_mode::kCreate);
    f.writeBuffer("x", 1);
  }
  EXPECT_TRUE(fs::exists(dir_ / "計算.txt"));
}

// copyFrom copies from the source's current position: from 3, four bytes give "3456". A count of
// -1 copies the whole source from its start, 10 bytes, although the position was 7. From 8 only 2
// bytes remain, so asking for 5 throws.
TEST_F(StreamsTest, CopiesBetweenStreams) {
  StringStream source("0123456789");
  MemoryStream m;
  source.setPosition(3);
  EXPECT_EQ(m.copyFrom(source, 4), 4);
  EXPECT_EQ(readAll(m), "3456");
  MemoryStream whole;
  EXPECT_EQ(whole.copyFrom(source, -1), 10);
  EXPECT_EQ(readAll(whole), "0123456789");
  source.setPosition(8);
  EXPECT_THROW(m.copyFrom(source, 5), RtlError);

  const std::string name = path("m.bin");
  // Round trip through a file. After loadFromFile the position is 0, not at the end.
  whole.saveToFile(name);
  MemoryStream loaded;
  loaded.loadFromFile(name);
  EXPECT_EQ(loaded.position(), 0);
  EXPECT_EQ(readAll(loaded), "0123456789");
}

// readString returns at most what remains, so 5 at position 2 gives only "c". writeString at the
// end appends, and at position 1 it overwrites. After writing "-" at 1 the position is 2, which
// setSize(2) leaves as is.
TEST_F(StreamsTest, StringStreamHoldsItsData) {
  StringStream s("abc");
  EXPECT_EQ(s.readString(2), "ab");
  EXPECT_EQ(s.readString(5), "c");
  s.writeString("XY");
  EXPECT_EQ(s.dataString(), "abcXY");
  s.setPosition(1);
  s.writeString("-");
  EXPECT_EQ(s.dataString(), "a-cXY");
  s.setSize(2);
  EXPECT_EQ(s.dataString(), "a-");
  EXPECT_EQ(s.position(), 2);
}

}  // namespace
