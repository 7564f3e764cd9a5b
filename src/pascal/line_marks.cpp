#include "pascal/line_marks.h"

#include <optional>
#include <utility>

namespace vx::pascal {

namespace {

// SETPEND is no jump, but its D is a relative target all the same.
bool hasTarget(Op op) { return isJump(op) || baseOp(op) == Op::SETPEND; }

size_t targetOf(const std::vector<Instr>& code, size_t k) { return k + 1 + size_t(code[k].d); }

struct Inverse {
  Op op;
  bool swapOperands;
};

// The test taken exactly when `op` is not, for the tests that have one.
// The Double tests other than (in)equality have none: with a NaN both a
// test and its mirror fail.
std::optional<Inverse> inverseTest(Op op) {
  switch (op) {
    case Op::JT: return Inverse{Op::JF, false};
    case Op::JF: return Inverse{Op::JT, false};
    case Op::JEQ: return Inverse{Op::JNE, false};
    case Op::JNE: return Inverse{Op::JEQ, false};
    case Op::JLT: return Inverse{Op::JLE, true};
    case Op::JLE: return Inverse{Op::JLT, true};
    case Op::JEQK: return Inverse{Op::JNEK, false};
    case Op::JNEK: return Inverse{Op::JEQK, false};
    case Op::JLTK: return Inverse{Op::JGEK, false};
    case Op::JGEK: return Inverse{Op::JLTK, false};
    case Op::JLEK: return Inverse{Op::JGTK, false};
    case Op::JGTK: return Inverse{Op::JLEK, false};
    case Op::JEQD: return Inverse{Op::JNED, false};
    case Op::JNED: return Inverse{Op::JEQD, false};
    default: return std::nullopt;
  }
}

}  // namespace

void foldLineMarks(Function& fn) {
  const std::vector<Instr>& code = fn.code;
  const size_t n = code.size();
  auto folds = [&](size_t k) {
    return code[k].op == Op::LINE && k + 1 < n && code[k + 1].op != Op::LINE;
  };
  // Where each instruction ends up; a folded LINE where the one it marks does.
  std::vector<size_t> moved(n + 1);
  size_t next = 0;
  for (size_t k = 0; k < n; ++k) {
    moved[k] = next;
    if (!folds(k)) ++next;
  }
  moved[n] = next;
  std::vector<Instr> out;
  std::vector<SourcePos> pos;
  out.reserve(next);
  pos.reserve(next);
  bool lineStart = false;
  for (size_t k = 0; k < n; ++k) {
    if (folds(k)) {
      lineStart = true;
      continue;
    }
    Instr in = code[k];
    if (hasTarget(in.op)) in.d = int32_t(moved[targetOf(code, k)]) - int32_t(moved[k] + 1);
    if (lineStart) in.op = withLineStart(in.op);
    lineStart = false;
    out.push_back(in);
    pos.push_back(k < fn.pos.size() ? fn.pos[k] : SourcePos{});
  }
  fn.code = std::move(out);
  fn.pos = std::move(pos);
}

namespace {

// What a loop test may run before its conditional jump for a copy of it to
// stand at the bottom of the loop: a line start and ops that only compute a
// register (no jumps, calls or stores), at most kMaxTestOps of them.
constexpr size_t kMaxTestOps = 3;

bool repeatable(Op op) {
  op = baseOp(op);
  return op == Op::LINE || op == Op::IDXADDR || op == Op::SIDXADDR || writesOnlyA(op);
}

// The end of a `while` loop, JMP k back to its test at t: the test's ops
// then its jump, inverted and taken back into the loop. Empty when the JMP
// is not that: when the test's exit is not right after it, or the test is
// too long or has no inverse.
std::vector<Instr> bottomTest(const std::vector<Instr>& code, size_t k) {
  const size_t t = targetOf(code, k);
  // The test ends before the JMP, or before the end when it lies ahead.
  const size_t end = t < k ? k : code.size();
  size_t e = t;
  while (e < end && e - t <= kMaxTestOps && repeatable(code[e].op)) ++e;
  if (e >= end || e - t > kMaxTestOps || !isJump(code[e].op) || targetOf(code, e) != k + 1)
    return {};
  std::optional<Inverse> inv = inverseTest(baseOp(code[e].op));
  if (!inv) return {};
  std::vector<Instr> test(code.begin() + std::ptrdiff_t(t), code.begin() + std::ptrdiff_t(e) + 1);
  Instr& jump = test.back();
  jump.op = startsLine(jump.op) ? withLineStart(inv->op) : inv->op;
  if (inv->swapOperands) std::swap(jump.a, jump.b);
  // For now the index the test falls through to (the loop body); the
  // caller turns it into an offset once the code has moved.
  jump.d = int32_t(e + 1);
  return test;
}

}  // namespace

void shortenJumps(Function& fn) {
  const std::vector<Instr>& code = fn.code;
  const size_t n = code.size();
  // What replaces each JMP that changes, and where each instruction moves.
  std::vector<std::vector<Instr>> replaced(n);
  std::vector<size_t> posFrom(n);
  std::vector<size_t> moved(n + 1);
  size_t next = 0;
  for (size_t k = 0; k < n; ++k) {
    moved[k] = next;
    // A JMP that starts a line keeps its own callback: it stays.
    if (code[k].op == Op::JMP) {
      const Instr& to = code[targetOf(code, k)];
      // A return keeps the jump's position, a copied test that of the test.
      if (to.op == Op::RET) {
        replaced[k] = {to};
        posFrom[k] = k;
      } else {
        replaced[k] = bottomTest(code, k);
        posFrom[k] = targetOf(code, k);
      }
    }
    next += replaced[k].empty() ? 1 : replaced[k].size();
  }
  moved[n] = next;
  std::vector<Instr> out;
  std::vector<SourcePos> pos;
  out.reserve(next);
  pos.reserve(next);
  auto at = [&](size_t k) { return k < fn.pos.size() ? fn.pos[k] : SourcePos{}; };
  for (size_t k = 0; k < n; ++k) {
    if (replaced[k].empty()) {
      Instr in = code[k];
      if (hasTarget(in.op)) in.d = int32_t(moved[targetOf(code, k)]) - int32_t(out.size() + 1);
      out.push_back(in);
      pos.push_back(at(k));
      continue;
    }
    // A fault in a copied loop test is reported on the loop's line.
    const size_t from = posFrom[k];
    for (size_t c = 0; c < replaced[k].size(); ++c) {
      Instr in = replaced[k][c];
      if (isJump(in.op)) in.d = int32_t(moved[size_t(in.d)]) - int32_t(out.size() + 1);
      out.push_back(in);
      pos.push_back(at(from + c));
    }
  }
  fn.code = std::move(out);
  fn.pos = std::move(pos);
}

}  // namespace vx::pascal
