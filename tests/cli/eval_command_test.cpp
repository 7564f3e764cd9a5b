/*
 * Tests the --eval command: parseEvalArguments turns an argument vector into either an EvalRequest
 * or a UsageError, and evalCommand runs the whole command, returning an exit code with the stdout
 * and stderr text. A single formula is printed as its display text. With "-" or --eval-file, the
 * formulas are instead read one per line, from the string passed as standard input or from a file,
 * and the definitions and lists apply to each. The exit codes are kExitOk, kExitFailed for a
 * failed formula or unreadable file, and kExitUsage for wrong arguments.
 */
#include "app/cli/eval_command.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using vx::cli::EvalRequest;
using vx::cli::parseEvalArguments;
using Args = std::vector<std::string>;

// Unwraps the parse result. On a usage error it records a failure and returns a default request,
// so the test goes on and fails on its own checks.
EvalRequest request(const Args& args) {
  const auto parsed = parseEvalArguments(args);
  const auto* r = std::get_if<EvalRequest>(&parsed);
  if (!r) {
    ADD_FAILURE() << "not a request";
    return {};
  }
  return *r;
}

TEST(EvalArguments, TakesTheFormulaWithDefaults) {
  const EvalRequest r = request({"1+2"});
  EXPECT_EQ(r.formula, "1+2");
  EXPECT_TRUE(r.display.putAComma);
  // fixDecimal -1 is the value with no --decimals, which prints all the digits.
  EXPECT_EQ(r.display.fixDecimal, -1);
  EXPECT_EQ(r.display.leadingChar, ' ');
  EXPECT_TRUE(r.display.zeroDisplay);
  EXPECT_FALSE(r.powerRightAssociative);
  EXPECT_TRUE(r.definitions.empty() && r.lookupTable.empty() && r.dataList.empty());
}

TEST(EvalArguments, ReadsOptionsInAnyOrderAndKeepsLinesInOrder) {
  // Repeatable options may be mixed in any order; each list keeps its own lines in the order
  // given. The last plain argument is the formula.
  const EvalRequest r = request({"--data", "1", "--def", "X := 2;", "--no-comma", "--lookup", "0,0",
                                 "--def", "Y := X*3;", "--power-right", "--data", "2", "--decimals",
                                 "3", "--lookup", "100,5", "Y+Sum"});
  EXPECT_EQ(r.definitions, (Args{"X := 2;", "Y := X*3;"}));
  EXPECT_EQ(r.lookupTable, (Args{"0,0", "100,5"}));
  EXPECT_EQ(r.dataList, (Args{"1", "2"}));
  EXPECT_FALSE(r.display.putAComma);
  EXPECT_EQ(r.display.fixDecimal, 3);
  EXPECT_TRUE(r.powerRightAssociative);
  EXPECT_EQ(r.formula, "Y+Sum");
}

TEST(EvalArguments, TakesFormulasThatLookLikeOptions) {
  EXPECT_EQ(request({"-5+3"}).formula, "-5+3");
  // "--" ends the options, so "--5" is a formula. An option's value is taken as it stands, even
  // when it starts with "--".
  EXPECT_EQ(request({"--", "--5"}).formula, "--5");
  EXPECT_EQ(request({"--def", "--x", "1"}).definitions, (Args{"--x"}));
  EXPECT_EQ(request({""}).formula, "");
}

TEST(EvalArguments, TakesManyFormulasFromStandardInputOrAFile) {
  // "-" means formulas come from standard input; an empty formulaFile means a single formula from
  // the arguments.
  EXPECT_EQ(request({"-"}).formulaFile, "-");
  EXPECT_EQ(request({"--def", "X := 1;", "--eval-file", "f.txt"}).formulaFile, "f.txt");
  EXPECT_EQ(request({"1"}).formulaFile, "");
}

TEST(EvalArguments, AcceptsHomeAmongTheOptions) {
  EXPECT_EQ(request({"--home", "/h", "--no-comma", "1"}).formula, "1");
  EXPECT_EQ(request({"--no-comma", "--home", "/h", "-"}).formulaFile, "-");
}

TEST(EvalArguments, ClampsDecimalsIntoRange) {
  const struct {
    const char* given;
    int fixDecimal;
  } cases[] = {{"0", 0},
               {"14", 14},
               {"-1", -1},
               {"20", 14},
               {"-5", -1},
               {"99999999999999999999", 14},
               {"-99999999999999999999", -1}};
  for (const auto& c : cases)
    EXPECT_EQ(request({"--decimals", c.given, "1"}).display.fixDecimal, c.fixDecimal) << c.given;
}

TEST(EvalArguments, RefusesWrongUsage) {
  const struct {
    const char* what;
    Args args;
    const char* problem;
  } cases[] = {
      {"nothing", {}, "no formula given"},
      {"only options", {"--no-comma"}, "no formula given"},
      {"only the end of options", {"--"}, "no formula given"},
      {"unknown option", {"--color", "1"}, "unknown option '--color'"},
      {"missing line", {"--def"}, "--def needs a line"},
      {"missing number", {"--decimals"}, "--decimals needs a number"},
      {"not a number", {"--decimals", "two", "1"}, "--decimals needs a whole number, not 'two'"},
      {"a fraction", {"--decimals", "2.5", "1"}, "--decimals needs a whole number, not '2.5'"},
      {"empty number", {"--decimals", "", "1"}, "--decimals needs a whole number, not ''"},
      {"extra argument", {"1", "2"}, "unexpected argument '2' after the formula"},
      {"option after the formula",
       {"1", "--no-comma"},
       "unexpected argument '--no-comma' after the formula"},
      {"a formula with the file",
       {"--eval-file", "f", "1"},
       "unexpected argument '1' with --eval-file"},
      {"missing file", {"--eval-file"}, "--eval-file needs a file"},
      {"missing home", {"1", "--home"}, "unexpected argument '--home' after the formula"},
      {"home without folder", {"--home"}, "--home needs a folder"},
  };
  for (const auto& c : cases) {
    const auto parsed = parseEvalArguments(c.args);
    const auto* wrong = std::get_if<vx::cli::UsageError>(&parsed);
    ASSERT_NE(wrong, nullptr) << c.what;
    EXPECT_EQ(wrong->problem, c.problem) << c.what;
  }
}

// `out` is the expected stdout for a success and the expected stderr for a failure.
struct EvalCase {
  const char* what;
  Args args;
  const char* out;
};

TEST(EvalCommand, PrintsTheDisplayText) {
  // clang-format off
  const EvalCase cases[] = {
      {"sum", {"1+2"}, "3\n"},
      {"zero prints 0", {"1-1"}, "0\n"},
      {"empty formula is 0", {""}, "0\n"},
      {"groups", {"1234567.891"}, "1,234,567.891\n"},
      {"no comma", {"--no-comma", "1234567.891"}, "1234567.891\n"},
      {"decimals", {"--decimals", "2", "1234567.891"}, "1,234,567.89\n"},
      {"zero has no decimals", {"--decimals", "3", "0"}, "0\n"},
      {"decimals clamped", {"--decimals", "20", "1/3"}, "0.33333333333333\n"},
      {"decimal rounding", {"0.1+0.2"}, "0.3\n"},
      {"power from the left", {"2^3^2"}, "64\n"},
      {"power from the right", {"--power-right", "2^3^2"}, "512\n"},
      {"definitions in order", {"--def", "X := 2;", "--def", "Y := X*3;", "y"}, "6\n"},
      {"later definition wins", {"--def", "X := 2;", "--def", "X := 5;", "X"}, "5\n"},
      {"lookup table", {"--lookup", "0,0", "--lookup", "100,5", "--lookup", "200,8", "VLookup(150,1)"}, "5\n"},
      {"data list", {"--data", "1,234", "--data", "$5", "--data", "1e3", "Sum"}, "1,239\n"},
      {"definition over the lists",
       {"--def", "T := Sum+VLookup(100,1);", "--data", "2", "--lookup", "100,5", "T"}, "7\n"},
      {"large value", {"1E20"}, "1E20\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto result = vx::cli::evalCommand(c.args);
    EXPECT_EQ(result.exitCode, vx::cli::kExitOk) << c.what << ": " << result.err;
    EXPECT_EQ(result.out, c.out) << c.what;
    EXPECT_EQ(result.err, "") << c.what;
  }
}

TEST(EvalCommand, ReportsTheFailurePositionAndMessage) {
  // clang-format off
  const EvalCase cases[] = {
      {"division by zero", {"1/0"}, "4\t0 による浮動小数点数除算\n"},
      {"full-width digit", {"1+１"}, "3\t２バイト文字は使用できません\n"},
      {"unknown identifier", {"2*ABC"}, "5\t未定義の識別子です\n"},
      {"failed definition line", {"--def", "Y := X*3;", "--def", "X := 2;", "Y"}, "1\t未定義の識別子です\n"},
      {"reference to no field", {"--def", "A := TNValEditEx( nvlexA );", "1+A"}, "3\tNValEditExではありません\n"},
      {"empty data list", {"Sum"}, "4\t計算対象となるデータがありません\n"},
      {"open parentheses", {"((1"}, "3\t'）'が 2個足りません\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto result = vx::cli::evalCommand(c.args);
    EXPECT_EQ(result.exitCode, vx::cli::kExitFailed) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    EXPECT_EQ(result.err, c.out) << c.what;
  }
}

TEST(EvalLines, PrintsOneLinePerFormulaAlignedWithTheInput) {
  // The definitions and lists apply to every line; CR LF input is read as
  // lines too, and an empty line is the empty formula.
  const auto result = vx::cli::evalCommand({"--def", "X := 4;", "--data", "1", "--data", "2", "-"},
                                           "1+2\n1/0\n\r\nX*Sum\r\n12+３\nX");
  EXPECT_EQ(result.out,
            "3\n"
            "ERROR\t4\t0 による浮動小数点数除算\n"
            "0\n"
            "12\n"
            "ERROR\t4\t２バイト文字は使用できません\n"
            "4\n");
  // Failed lines are written to stdout with an ERROR prefix, so the output stays one line per
  // input line, and stderr stays empty.
  EXPECT_EQ(result.exitCode, vx::cli::kExitFailed) << "one failed line fails the run";
  EXPECT_EQ(result.err, "");
}

TEST(EvalLines, SucceedsWhenEveryLineGivesAValue) {
  const auto result = vx::cli::evalCommand({"--decimals", "1", "-"}, "1/4\n2/4\n");
  EXPECT_EQ(result.exitCode, vx::cli::kExitOk);
  // 1/4 = 0.25 rounds to 0.3 at one decimal.
  EXPECT_EQ(result.out, "0.3\n0.5\n");
  EXPECT_EQ(vx::cli::evalCommand({"-"}, "").out, "") << "no lines, no output";
}

TEST(EvalLines, ReadsAFileAndNamesOneItCannotRead) {
  const std::string path = ::testing::TempDir() + "eval_lines.txt";
  std::ofstream(path) << "2*3\n7\n";
  const auto read = vx::cli::evalCommand({"--eval-file", path});
  EXPECT_EQ(read.exitCode, vx::cli::kExitOk);
  EXPECT_EQ(read.out, "6\n7\n");

  const auto missing = vx::cli::evalCommand({"--eval-file", path + ".absent"});
  EXPECT_EQ(missing.exitCode, vx::cli::kExitFailed);
  EXPECT_EQ(missing.out, "");
  // A file that cannot be opened is named on stderr with the system's error text, and it fails the
  // run rather than counting as wrong usage.
  EXPECT_EQ(missing.err, "vantrix --eval: " + path + ".absent: No such file or directory\n");
}

TEST(EvalCommand, ReportsWrongUsageWithStatus2) {
  const auto result = vx::cli::evalCommand({"--bogus", "1"});
  EXPECT_EQ(result.exitCode, vx::cli::kExitUsage);
  EXPECT_EQ(result.out, "");
  // The problem comes first, prefixed with the command name, followed by the usage text.
  EXPECT_TRUE(
      result.err.starts_with("vantrix --eval: unknown option '--bogus'\nusage: vantrix --eval"))
      << result.err;
}

TEST(EvalCommand, PrintsHelpOnStdout) {
  const auto result = vx::cli::evalCommand({"--help"});
  EXPECT_EQ(result.exitCode, vx::cli::kExitOk);
  // Asked-for help goes to stdout with success, unlike the usage text shown after an error.
  EXPECT_TRUE(result.out.starts_with("usage: vantrix --eval")) << result.out;
  EXPECT_EQ(result.err, "");
}

}  // namespace
