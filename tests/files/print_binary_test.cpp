// vantrix --print through the built executable: one line per field, Main
// first, after a single recalculation; unreadable files fail with status 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "files/data_file.h"
#include "files/list_text.h"
#include "model/field_network.h"
#include "scratch_folder.h"

namespace {

using vx::testing::ScratchFolder;
using vx::testing::writeBytes;
namespace fs = std::filesystem;

// The exit status, standard output and standard error text of one run.
struct Printed {
  int status;
  std::string out;
  std::string err;
};

// Runs the built program through the shell with --print and the given arguments. Standard error
// goes to a file in dir, so it can be read after pclose returns.
Printed print(const std::string& args, const ScratchFolder& dir) {
  const fs::path err = dir / "stderr.txt";
  const std::string command =
      std::string(VANTRIX_BINARY) + " --print " + args + " 2>" + err.string();
  Printed r{};
  FILE* p = ::popen(command.c_str(), "r");
  char buf[4096];
  // Reads the pipe in chunks until fread returns 0 at the end of the output.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  // pclose waits for the child to finish, and WEXITSTATUS extracts its exit code from the wait
  // status.
  r.status = WEXITSTATUS(::pclose(p));
  r.err = vx::testing::readBytes(err);
  return r;
}

// Stored order A, Main, B, C, D, E, F.
vx::files::DataFile sampleSet() {
  vx::files::DataFile d;
  // Main is B+0.5, A is F+1, B is A*2, C divides by zero, D is empty, E tests power grouping and F
  // is a plain large number.
  const char* formulas[] = {"F+1", "B+0.5", "A*2", "1/0", "", "2^3^2", "1234567"};
  for (int i = 0; i < vx::files::kFieldCount; ++i) {
    d.fields[i].expression = formulas[i];
    d.fields[i].definitionList =
        vx::files::listText(vx::FieldNetwork::referenceLines(vx::files::kStoredOrder[i]));
  }
  // Main's record asks for two decimals, hence 2.50; F's record turns the comma off, so 1234567
  // prints without separators.
  d.display[1] = {true, 2};    // Main
  d.display[6] = {false, -1};  // F
  return d;
}

TEST(PrintCommand, PrintsEveryFieldAfterOnePass) {
  ScratchFolder dir;
  writeBytes(dir / "set.VDT", vx::files::encodeDataFile(sampleSet()));
  const Printed r = print("--home " + dir.path().string() + " " + (dir / "set.VDT").string(), dir);
  EXPECT_EQ(r.status, 0) << r.err;
  // A reads F before F is calculated in this pass, so A is 0 + 1.
  EXPECT_EQ(r.out,
            "Main\tB+0.5\t2.50\n"
            "A\tF+1\t1\n"
            "B\tA*2\t2\n"
            "C\t1/0\tError! ( 4 文字目 )\n"
            "D\t\t\n"
            "E\t2^3^2\t64\n"
            "F\t1234567\t1234567\n");
}

TEST(PrintCommand, PowersGroupAsTheSettingsSay) {
  ScratchFolder dir;
  writeBytes(dir / "set.VDT", vx::files::encodeDataFile(sampleSet()));
  // This settings file tells the program to group powers from the right, so 2^3^2 becomes 2^9 =
  // 512 instead of 8^2 = 64.
  writeBytes(dir / "iVantrix.ini", "[CALC_OPTION]\r\nPOWER_ASSOCIATIVE=noexcel\r\n");
  // The --home option is accepted after the file name as well as before it.
  const Printed r = print((dir / "set.VDT").string() + " --home " + dir.path().string(), dir);
  EXPECT_NE(r.out.find("E\t2^3^2\t512\n"), std::string::npos) << r.out;
}

TEST(PrintCommand, UnreadableFilesFailWithTheirMessage) {
  ScratchFolder dir;
  // Dropping the first byte leaves a file that exists but does not read as a data file.
  writeBytes(dir / "cut.VDT", vx::files::encodeDataFile(sampleSet()).substr(1));
  // clang-format off
  const std::pair<fs::path, std::string> cases[] = {
      {dir / "cut.VDT", ": データファイルではありません\n"},
      {dir / "absent.VDT", ": 指定されたデータファイルがありません\n"},
  };
  // clang-format on
  for (const auto& [file, message] : cases) {
    const Printed r = print("--home " + dir.path().string() + " " + file.string(), dir);
    EXPECT_EQ(r.status, 1) << file;
    EXPECT_EQ(r.out, "") << file;
    EXPECT_EQ(r.err, "vantrix --print: " + file.string() + message) << file;
  }
  // With no file name the program exits with 2, which is distinct from the 1 of a read failure.
  EXPECT_EQ(print("", dir).status, 2) << "no file is a usage error";
  EXPECT_FALSE(fs::exists(dir / "_Vantrix.ini")) << "printing writes no settings";
}

}  // namespace
