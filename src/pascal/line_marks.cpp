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

void shortenJumps(Function& fn) {
  std::vector<Instr>& code = fn.code;
  for (size_t k = 0; k < code.size(); ++k) {
    // A JMP that starts a line keeps its own callback: it stays.
    if (code[k].op != Op::JMP) continue;
    const size_t t = targetOf(code, k);
    const Instr to = code[t];
    if (to.op == Op::RET) {
      code[k] = to;
      continue;
    }
    std::optional<Inverse> inv = inverseTest(baseOp(to.op));
    if (!inv || targetOf(code, t) != k + 1) continue;
    Instr test = to;
    test.op = startsLine(to.op) ? withLineStart(inv->op) : inv->op;
    if (inv->swapOperands) std::swap(test.a, test.b);
    test.d = int32_t(t + 1) - int32_t(k + 1);
    code[k] = test;
    if (t < fn.pos.size() && k < fn.pos.size()) fn.pos[k] = fn.pos[t];
  }
}

}  // namespace vx::pascal
