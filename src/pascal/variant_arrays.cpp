// Storage of variant arrays: creation, indexing, copy on write and resizing.
#include "pascal/variant_arrays.h"

#include <cstdlib>

#include "pascal/pascal.h"
#include "pascal/types.h"
#include "pascal/variants.h"

namespace vx::pascal {

namespace {

[[noreturn]] void badIndex() {
  throw ScriptException("Variant array bounds error", "EVariantBadIndexError");
}

// Multiplies the dimension lengths, guarding against overflow by dividing before the multiply.
// High = low - 1 gives length 0; a lower high is an error. For example, (0,9),(1,3) gives 10 * 3 =
// 30.
int64_t itemCount(const VarBounds& bounds) {
  int64_t n = 1;
  for (const auto& [lo, hi] : bounds) {
    const int64_t len = hi - lo + 1;
    if (len < 0 || (len > 0 && n > kMaxVarArrayItems / len))
      throw ScriptException("Variant array cannot be created", "EVariantArrayCreateError");
    n *= len;
  }
  return n;
}

const Slot* boundSlots(const VarRep* a) { return a->bounds->data; }

// Each slot gets its own reference to initial; a null initial leaves Empty slots.
void fill(ArrRep* items, int64_t from, const VarRep* initial) {
  for (int64_t k = from; k < items->length; ++k) {
    retain(const_cast<VarRep*>(initial));
    items->data[k].p = const_cast<VarRep*>(initial);
  }
}

}  // namespace

VarRep* newVarArray(uint16_t elemType, const VarBounds& bounds, const VarRep* initial) {
  const int64_t n = itemCount(bounds);
  VarRep* a = newVariant(uint16_t(kVarArrayFlag | elemType));
  // The holder owns the new variant, so a throw releases it, along with any items and bounds
  // already attached, through destroyHeap.
  Slot holder{};
  holder.p = a;
  try {
    Slot items{}, lims{};
    setArrayLength(items, &builtins().variantT, n);
    setArrayLength(lims, &builtins().int64T, int64_t(bounds.size()) * 2);
    a->items = static_cast<ArrRep*>(items.p);
    a->bounds = static_cast<ArrRep*>(lims.p);
    for (size_t d = 0; d < bounds.size(); ++d) {
      // Bounds are stored flat: the low of dimension d at 2d, its high at 2d + 1.
      a->bounds->data[2 * d].i = bounds[d].first;
      a->bounds->data[2 * d + 1].i = bounds[d].second;
    }
    if (a->items) fill(a->items, 0, initial);
  } catch (...) {
    release(holder.p);
    throw;
  }
  return a;
}

int varArrayDims(const VarRep* a) { return int(arrLen(a->bounds) / 2); }

std::pair<int64_t, int64_t> varArrayBounds(const VarRep* a, int dim) {
  if (dim < 1 || dim > varArrayDims(a)) badIndex();
  const Slot* b = boundSlots(a);
  return {b[2 * (dim - 1)].i, b[2 * (dim - 1) + 1].i};
}

// Each stride is the product of the earlier lengths, so the first index varies fastest. With
// bounds (0,9),(1,3), indices (2,3) give 2 + (3-1) * 10 = 22.
Slot& varArrayItem(const VarRep* a, const int64_t* indices, int count) {
  if (count != varArrayDims(a))
    throw ScriptException("Invalid argument", "EVariantInvalidArgError");
  const Slot* b = boundSlots(a);
  int64_t at = 0, stride = 1;
  for (int d = 0; d < count; ++d) {
    const int64_t lo = b[2 * d].i, hi = b[2 * d + 1].i;
    if (indices[d] < lo || indices[d] > hi) badIndex();
    at += (indices[d] - lo) * stride;
    stride *= hi - lo + 1;
  }
  return a->items->data[at];
}

// A copy gets its own retained elements but shares the bounds block, which is only ever replaced,
// never written.
VarRep* uniqueVarArray(Slot& slot) {
  auto* a = static_cast<VarRep*>(slot.p);
  if (a->h.refs == 1) return a;
  VarRep* c = newVariant(a->vt);
  c->items = a->items ? copyArray(a->items, 0, a->items->length) : nullptr;
  c->bounds = a->bounds;
  retain(c->bounds);
  release(a);
  slot.p = c;
  return c;
}

void redimVarArray(Slot& slot, int64_t high, const VarRep* initial) {
  VarRep* a = uniqueVarArray(slot);
  const int dims = varArrayDims(a);
  VarBounds bounds;
  for (int d = 1; d <= dims; ++d) bounds.push_back(varArrayBounds(a, d));
  // Only the last dimension changes, so every existing element keeps its position.
  bounds.back().second = high;
  const int64_t n = itemCount(bounds);
  const int64_t old = arrLen(a->items);
  Slot items{}, lims{};
  items.p = a->items;
  // The variant lets go of items while setArrayLength may move or replace the block.
  a->items = nullptr;
  setArrayLength(items, &builtins().variantT, n);
  a->items = static_cast<ArrRep*>(items.p);
  // Only slots past the old count are filled; shrinking fills none.
  if (a->items) fill(a->items, old < n ? old : n, initial);
  setArrayLength(lims, &builtins().int64T, int64_t(dims) * 2);
  for (int d = 0; d < dims; ++d) {
    static_cast<ArrRep*>(lims.p)->data[2 * d].i = bounds[size_t(d)].first;
    static_cast<ArrRep*>(lims.p)->data[2 * d + 1].i = bounds[size_t(d)].second;
  }
  // The new bounds block replaces the old one, whose reference is dropped.
  release(a->bounds);
  a->bounds = static_cast<ArrRep*>(lims.p);
}

}  // namespace vx::pascal
