/*
 * Keeps element addresses keyed by array and index registers for find(), drops those an emitted
 * instruction may stale, and records every address register taken, which enter() marks and leave()
 * cuts back to and returns.
 */
#include "pascal/element_addresses.h"

#include <algorithm>

namespace vx::pascal {

int ElementAddresses::find(int array, int index) const {
  for (const Known& k : known_)
    if (k.array == array && k.index == index) return k.address;
  return -1;
}

void ElementAddresses::remember(int array, int index, int address) {
  known_.push_back({array, index, address});
  held_.push_back(address);
}

void ElementAddresses::emitted(Op op, int a) {
  op = baseOp(op);
  // A store through a known address changes only an element, so every entry survives it.
  if (op == Op::STOREP &&
      std::any_of(known_.begin(), known_.end(), [a](const Known& k) { return k.address == a; }))
    return;
  if (!writesOnlyA(op) && op != Op::IDXADDR) {
    forget();
    return;
  }
  // An instruction writing only its destination stales just the entries using that register as
  // array or index.
  std::erase_if(known_, [a](const Known& k) { return k.array == a || k.index == a; });
}

size_t ElementAddresses::enter() {
  forget();
  return held_.size();
}

std::vector<int> ElementAddresses::leave(size_t mark) {
  forget();
  std::vector<int> taken(held_.begin() + std::ptrdiff_t(mark), held_.end());
  held_.resize(mark);
  return taken;
}

}  // namespace vx::pascal
