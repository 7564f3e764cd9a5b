// The addresses of dynamic array elements already taken in the statement
// being compiled, so that `a[i].x := a[i].x + a[i].vx` checks the bounds
// and takes the address of a[i] once instead of three times.
//
// An address is reused only while nothing can have moved it: the array and
// the index are variables (registers no other holder frees), every
// instruction emitted since wrote nothing but its own destination register,
// or stored into an element (which cannot reach a register), and no jump
// left or entered the code in between. Anything else, a call above all,
// forgets every address. The registers stay held until the statement that
// took them ends, since operands may still point at them after forgetting.
#pragma once

#include <cstddef>
#include <vector>

#include "pascal/opcodes.h"

namespace vx::pascal {

class ElementAddresses {
 public:
  // The register holding the address of element R[index] of array R[array]
  // taken earlier in the statement, or -1.
  int find(int array, int index) const;
  void remember(int array, int index, int address);
  // Called for each emitted instruction, with its destination register.
  void emitted(Op op, int a);
  // Code reaches here from elsewhere, or its effect is unknown.
  void forget() { known_.clear(); }

  // A statement starts: nothing from before it is reused inside it. The
  // mark goes to leave() when it ends, which hands back the registers taken
  // inside, for freeing.
  size_t enter();
  std::vector<int> leave(size_t mark);

 private:
  struct Known {
    int array, index, address;
  };
  std::vector<Known> known_;
  std::vector<int> held_;
};

}  // namespace vx::pascal
