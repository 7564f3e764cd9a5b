// Each program under programs/ runs in the engine and must print what Free
// Pascal (-Mdelphi) prints for it (programs/*.out, see make_expected.sh).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

// Reads the file in binary mode so that line endings are compared exactly as stored. A file that
// cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Collects the stem of each .pas file under programs/, and each stem becomes one test that also
// names its .out file. The list is sorted so that test order and names do not depend on the order
// the directory is iterated in.
std::vector<std::string> programNames() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(PASCAL_TEST_DIR) + "/programs"))
    if (entry.path().extension() == ".pas") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ProgramTest : public testing::TestWithParam<std::string> {};

TEST_P(ProgramTest, PrintsWhatFreePascalPrints) {
  std::filesystem::path dir = std::string(PASCAL_TEST_DIR) + "/programs";
  ScriptHost host;
  // Runs the whole program and compares all of its printed output with the .out file that has the
  // same stem.
  std::string actual = host.run(readFile(dir / (GetParam() + ".pas")));
  EXPECT_EQ(actual, readFile(dir / (GetParam() + ".out")));
}

// The stem itself is used as the test name, so a failure names the program, and every stem must be
// a valid gtest name made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramTest, testing::ValuesIn(programNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace vx::pascal::test
