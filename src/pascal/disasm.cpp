// The byte code as text: one line per instruction with its operands, the
// source row it came from, and the effect of jumps resolved to targets.
#include <cstdio>

#include "pascal/program.h"

namespace vx::pascal {

namespace {

// clang-format off
const char* const kNames[] = {
#define X(name, props, effect) #name,
    PASCAL_OPCODES(X)
#undef X
};
// clang-format on

}  // namespace

const char* opName(Op op) { return kNames[size_t(baseOp(op))]; }

std::string disassemble(const Program& p, const Function& f) {
  std::string out;
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s: frame %d, arguments %d\n", f.name.c_str(), f.frameSize,
                f.argSlots);
  out += buf;
  for (size_t k = 0; k < f.code.size(); ++k) {
    const Instr& in = f.code[k];
    int row = k < f.pos.size() ? f.pos[k].row : 0;
    const Op op = baseOp(in.op);
    // '*': the instruction starts a source line (runs the line callback).
    std::snprintf(buf, sizeof buf, "%5zu  [%4d] %c%-9s %5d %5d %5d %8d", k, row,
                  startsLine(in.op) ? '*' : ' ', opName(op), in.a, in.b, in.c, in.d);
    out += buf;
    if (isJump(op) || op == Op::SETPEND) {
      std::snprintf(buf, sizeof buf, "   ; -> %d", int(k) + 1 + in.d);
      out += buf;
    } else if (op == Op::CALL && size_t(in.d) < p.functions.size()) {
      out += "   ; " + p.functions[size_t(in.d)].name;
    } else if (op == Op::CALLN && size_t(in.d) < p.natives.size()) {
      out += "   ; " + p.natives[size_t(in.d)].name;
    } else if (op == Op::LOADS && size_t(in.d) < p.strings.size()) {
      out += "   ; '" + std::string(strView(p.strings[size_t(in.d)])) + "'";
    }
    out += '\n';
  }
  return out;
}

std::string disassemble(const Program& p) {
  std::string out;
  for (const Function& f : p.functions) out += disassemble(p, f) + "\n";
  return out;
}

}  // namespace vx::pascal
