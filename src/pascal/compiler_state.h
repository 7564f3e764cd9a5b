// Per-routine compiler state: the frame being laid out, free temporaries,
// and the jump lists of loops, try blocks and Exit.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pascal/compiler.h"
#include "pascal/element_addresses.h"

namespace vx::pascal {

struct Compiler::FuncState {
  Program* prog = nullptr;
  int index = 0;  // into Program::functions
  int level = 0;  // 0: main block, 1: global routine, 2+: nested
  int frameSize = 0;
  int linkSlot = -1;  // slot holding the enclosing frame (nested routines)
  std::vector<int> freeScalar, freeManaged;
  std::map<const Type*, std::vector<int>> freeMulti;
  std::map<std::string, std::vector<int>> freeBlocks;
  struct Loop {
    std::vector<int> breaks, continues;
    size_t tryDepth;
  };
  std::vector<Loop> loops;
  struct Try {
    bool isFinally;
    int excReg;                    // exception slot; finally blocks use excReg+1 too
    std::vector<int> entries;      // jumps into the finally block
    bool handling = false;         // inside the except part: leaving frees the exception
    std::vector<int> pendingSets;  // SETPEND of jumps out of the body
  };
  std::vector<Try> tries;
  std::vector<int> exitJumps;
  Symbol* result = nullptr;
  Symbol* funcSym = nullptr;    // the routine itself (assignment to its name)
  std::vector<Symbol*> locals;  // for "never used" hints
  SourcePos stmtPos;
  int lastLineRow = -1;
  int lastTargetPc = -1;  // a jump lands here: the previous op cannot be folded
  int faultsAtStart = 0;  // the compiler's count when the routine began
  ElementAddresses elements;
  // Registers holding a reference to each array or object-fields block an
  // address was taken into in the statements being compiled (see pin()).
  std::vector<int> pins;

  Function& fn() { return prog->functions[size_t(index)]; }
};

// Operand factories (compile_operand.cpp). A register operand; `temp`
// marks a register the holder must free.
Operand regOperand(int reg, const Type* t, bool temp = true);
// An element or field reached through the address in temporary register `reg`.
Operand elementAt(int reg, const Type* t, bool assignable);
Operand constOperand(const Type* t);
Operand intOperand(int64_t v);
Operand voidOperand();
Operand textOperand(const Token& t);

}  // namespace vx::pascal
