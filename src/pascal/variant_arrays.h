// Variant arrays: the bounds and elements behind a variant whose type code
// has varArray set. Elements are Variants of their own, laid out with the
// first index varying fastest, so that growing the last dimension (what
// VarArrayRedim does) keeps every element where it was.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "pascal/pascal.h"
#include "pascal/value.h"

namespace vx::pascal {

constexpr uint16_t kVarArrayFlag = ScriptVariant::varArray;
constexpr uint16_t kVarTypeMask = 0x0FFF;
// Elements one variant array may hold.
constexpr int64_t kMaxVarArrayItems = int64_t(1) << 24;

using VarBounds = std::vector<std::pair<int64_t, int64_t>>;  // low, high per dimension

inline bool isVarArray(const VarRep* v) { return v && (v->vt & kVarArrayFlag); }

// A new array whose elements are all `initial` (retained once each; nullptr
// is Empty). EVariantArrayCreateError when a bound is reversed by more than
// one or there are too many elements.
VarRep* newVarArray(uint16_t elemType, const VarBounds& bounds, const VarRep* initial);
int varArrayDims(const VarRep* a);
// Bounds of dimension `dim` (1-based); EVariantBadIndexError outside them.
std::pair<int64_t, int64_t> varArrayBounds(const VarRep* a, int dim);
// The element at the given indices, one per dimension: EVariantBadIndexError
// when one is out of range, EVariantInvalidArgError when their count is wrong.
Slot& varArrayItem(const VarRep* a, const int64_t* indices, int count);
// Makes the array in `slot` uniquely owned (copy on write) and returns it.
VarRep* uniqueVarArray(Slot& slot);
// New high bound of the last dimension; new elements are `initial`.
void redimVarArray(Slot& slot, int64_t high, const VarRep* initial);

}  // namespace vx::pascal
