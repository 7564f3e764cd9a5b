// Works on lines, because the generator writes one simple statement per
// line: a line that is indented and ends in `;` without declaring anything
// is taken for a statement. A guess that is wrong gives a program the
// compiler must reject with a message, which is worth testing too.
#include "program_mutator.h"

#include <cctype>
#include <vector>

#include "program_generator.h"
#include "random_source.h"

namespace vx::fuzz {

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kEdgeNumbers[] = {
    "0",          "-1",    "MaxInt", "2147483648", "-9223372036854775808", "255", "256", "65536",
    "4294967295", "1e308", "1e-320", "$FFFFFFFF"};
constexpr const char* kOperators[] = {" + ",   " - ",  " * ",   " / ",   " div ", " mod ",
                                      " and ", " or ", " xor ", " shl ", " shr ", " = ",
                                      " <> ",  " < ",  " >= ",  " in "};

Lines splitLines(std::string_view text) {
  Lines lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string joinLines(const Lines& lines) {
  std::string text;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k) text += '\n';
    text += lines[k];
  }
  return text;
}

// Declarations give themselves away by `:` (variables, fields) or `=`
// (constants, types); a record's closing `end;` looks like a block's, so
// neither is taken.
bool isStatement(const std::string& line) {
  if (line.empty() || line[0] != ' ' || line.back() != ';') return false;
  if (line.find(":=") != std::string::npos) return true;
  return line.find_first_of(":=") == std::string::npos &&
         line.find_first_not_of(' ') != line.find("end;");
}

int indentOf(const std::string& line) { return int(line.find_first_not_of(' ')); }

std::vector<size_t> statementLines(const Lines& lines) {
  std::vector<size_t> found;
  for (size_t k = 0; k < lines.size(); ++k)
    if (isStatement(lines[k])) found.push_back(k);
  return found;
}

// A generated statement as lines of the program: without its final newline.
std::string statementText(RandomSource& rnd, int indent) {
  std::string text = generateStatement(rnd.next(), indent);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Each mutation returns false when the text offers it nothing to work on.
bool insertStatement(Lines& lines, RandomSource& rnd) {
  std::vector<size_t> at = statementLines(lines);
  if (at.empty()) return false;
  size_t k = at[rnd.below(at.size())];
  lines.insert(lines.begin() + long(k) + 1, statementText(rnd, indentOf(lines[k])));
  return true;
}

bool replaceStatement(Lines& lines, RandomSource& rnd) {
  std::vector<size_t> at = statementLines(lines);
  if (at.empty()) return false;
  size_t k = at[rnd.below(at.size())];
  lines[k] = statementText(rnd, indentOf(lines[k]));
  return true;
}

bool dropStatement(Lines& lines, RandomSource& rnd) {
  std::vector<size_t> at = statementLines(lines);
  if (at.empty()) return false;
  lines.erase(lines.begin() + long(at[rnd.below(at.size())]));
  return true;
}

bool repeatStatement(Lines& lines, RandomSource& rnd) {
  std::vector<size_t> at = statementLines(lines);
  if (at.empty()) return false;
  size_t k = at[rnd.below(at.size())];
  lines.insert(lines.begin() + long(k), lines[k]);
  return true;
}

bool swapStatements(Lines& lines, RandomSource& rnd) {
  std::vector<size_t> at = statementLines(lines);
  if (at.size() < 2) return false;
  std::swap(lines[at[rnd.below(at.size())]], lines[at[rnd.below(at.size())]]);
  return true;
}

bool edgeNumber(Lines& lines, RandomSource& rnd) {
  std::string& line = lines[rnd.below(lines.size())];
  std::vector<size_t> digits;
  for (size_t k = 0; k < line.size(); ++k)
    if (std::isdigit(static_cast<unsigned char>(line[k])) &&
        (k == 0 || !std::isalnum(static_cast<unsigned char>(line[k - 1]))))
      digits.push_back(k);
  if (digits.empty()) return false;
  size_t start = digits[rnd.below(digits.size())];
  size_t end = start;
  while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end]))) ++end;
  line.replace(start, end - start, rnd.pick(std::span<const char* const>(kEdgeNumbers)));
  return true;
}

bool exchangeOperator(Lines& lines, RandomSource& rnd) {
  std::string& line = lines[rnd.below(lines.size())];
  std::span<const char* const> ops(kOperators);
  for (const char* op : ops) {
    size_t at = line.find(op);
    if (at == std::string::npos || rnd.chance(50)) continue;
    line.replace(at, std::string_view(op).size(), rnd.pick(ops));
    return true;
  }
  return false;
}

struct Mutation {
  int weight;
  bool (*apply)(Lines&, RandomSource&);
};

constexpr Mutation kMutations[] = {
    {25, insertStatement}, {25, replaceStatement}, {10, dropStatement},   {10, repeatStatement},
    {10, swapStatements},  {10, edgeNumber},       {10, exchangeOperator}};

// Out of this many mutations, one starts over with a fresh program.
constexpr size_t kFreshProgramOneIn = 8;
// Structural mutations stacked on one input before it runs.
constexpr size_t kMostMutationsPerInput = 3;

bool mutateOnce(Lines& lines, RandomSource& rnd) {
  int total = 0;
  for (const Mutation& m : kMutations) total += m.weight;
  int roll = int(rnd.below(size_t(total)));
  for (const Mutation& m : kMutations) {
    if (roll < m.weight) return m.apply(lines, rnd);
    roll -= m.weight;
  }
  return false;
}

}  // namespace

std::string mutateProgram(std::string_view text, uint64_t seed) {
  RandomSource rnd(seed);
  if (text.empty() || rnd.below(kFreshProgramOneIn) == 0) return generateProgram(rnd.next());
  Lines lines = splitLines(text);
  bool changed = false;
  for (size_t k = 1 + rnd.below(kMostMutationsPerInput); k > 0; --k)
    changed |= mutateOnce(lines, rnd);
  return changed ? joinLines(lines) : generateProgram(rnd.next());
}

}  // namespace vx::fuzz
