// Run-time values: the 16-byte slot every variable and register is made of,
// and the reference-counted heap blocks behind strings and dynamic arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vx::pascal {

class Object;

// One register or variable cell. Ordinals live in `i` (sign- or
// zero-extended by their type), Single and Double in `d`, Extended in `x`,
// heap references and addresses in `p`. Records and static arrays are runs
// of consecutive slots.
union Slot {
  int64_t i;
  double d;
  long double x;
  void* p;
};
static_assert(sizeof(Slot) == 16);

// Every managed heap block starts with this header, so that one release
// routine serves strings, dynamic arrays and variants alike.
enum class HeapKind : uint8_t { String, Array, Variant, Box };

struct HeapHeader {
  int32_t refs;  // -1: immortal (string constants of a compiled program)
  HeapKind kind;
};

// AnsiString: CP932 bytes, 1-based in the language. The empty string is a
// null pointer.
struct StrRep {
  HeapHeader h;
  uint32_t len;
  uint32_t cap;
  char data[1];  // len bytes, then a NUL
};

struct ArrRep;

// Variant: an immutable box holding one value and its Delphi variant type
// code (varInteger, varDouble, varString, ...). Assignment shares the box;
// a variant array is copied before an element is written (see
// variant_arrays.h).
struct VarRep {
  HeapHeader h;
  uint16_t vt;
  int64_t i;       // integers, booleans
  long double x;   // floats, dates
  StrRep* s;       // strings (owned reference)
  ArrRep* items;   // arrays: the elements, Variants (owned reference)
  ArrRep* bounds;  // arrays: low and high bound of each dimension (owned)
};

// Dynamic array: `length` elements of `elemSlots` slots each. The array knows
// its element type so that releasing it can release managed elements.
struct ArrRep {
  HeapHeader h;
  int64_t length;
  const struct Type* elem;
  Slot data[1];
};

// Longest string and largest dynamic array the engine allocates; larger
// requests end the run with an out-of-memory error instead of exhausting the
// machine.
constexpr uint64_t kMaxStringBytes = uint64_t(1) << 30;
constexpr uint64_t kMaxArraySlots = uint64_t(1) << 26;

class OutOfMemory {};

inline void retain(void* p) {
  if (p && static_cast<HeapHeader*>(p)->refs >= 0) ++static_cast<HeapHeader*>(p)->refs;
}
void destroyHeap(HeapHeader* h);
inline void release(void* p) {
  if (!p) return;
  auto* h = static_cast<HeapHeader*>(p);
  if (h->refs > 0 && --h->refs == 0) destroyHeap(h);
}
// A procedural value is one slot: the routine in `i` (script routine n as
// n + 1, native routine n as -(n + 1), 0 for nil) and, for a method of a
// host object, the instance in the slot's upper half.
inline void* methodSelf(const Slot& s) {
  void* p;
  std::memcpy(&p, reinterpret_cast<const char*>(&s) + 8, sizeof p);
  return p;
}
inline void setMethodSelf(Slot& s, void* p) {
  std::memcpy(reinterpret_cast<char*>(&s) + 8, &p, sizeof p);
}

// An integer cast to an object (TObject(5), the Objects[] idiom) is kept as
// 2n + 1: no object sits at an odd address, so such a reference can never be
// taken for one, and using it as one is an access violation. Integers of
// 2^62 and beyond lose their top bit on the way.
inline bool taggedInteger(const void* p) { return reinterpret_cast<uintptr_t>(p) & 1; }
inline void* tagInteger(int64_t n) {
  return reinterpret_cast<void*>((static_cast<uint64_t>(n) << 1) | 1);
}
inline int64_t untagInteger(const void* p) {
  return static_cast<int64_t>(reinterpret_cast<uintptr_t>(p)) >> 1;
}

// Stores a managed reference into a slot, releasing the old one.
inline void assignRef(Slot& dst, void* p) {
  retain(p);
  void* old = dst.p;
  dst.p = p;
  release(old);
}

// --- strings ---------------------------------------------------------------
StrRep* newString(std::string_view s);
StrRep* newStringUninit(uint64_t len);
StrRep* newImmortalString(std::string_view s);
inline std::string_view strView(const void* p) {
  if (!p) return {};
  auto* s = static_cast<const StrRep*>(p);
  return {s->data, s->len};
}
inline uint32_t strLen(const void* p) { return p ? static_cast<const StrRep*>(p)->len : 0; }
// Makes the string in `slot` uniquely owned (copy on write) and returns it.
StrRep* uniqueString(Slot& slot);
// slot := slot + tail, in place when the string is not shared.
void appendString(Slot& slot, std::string_view tail);
void setStringLength(Slot& slot, int64_t len);
int compareStrings(const void* a, const void* b);

// --- dynamic arrays --------------------------------------------------------
int elemSlots(const struct Type* elem);
// Resizes the array in `slot` to `len` elements (copy on write), new
// elements zeroed.
void setArrayLength(Slot& slot, const struct Type* elem, int64_t len);
inline int64_t arrLen(const void* p) { return p ? static_cast<const ArrRep*>(p)->length : 0; }
ArrRep* copyArray(const ArrRep* a, int64_t from, int64_t count);

// --- blocks for values too large for a frame ---------------------------------
// A large static array or record (see heldInBlock) lives in a block of its
// own: an array of one element whose data starts kBoxDataSlot slots into the
// block, so that a register holding the block reaches the value like an
// address with an offset.
constexpr int kBoxDataSlot = 2;
// Slots all such blocks may hold at once. They stand in for stack space, so
// using them up (a recursion passing a big array by value) is a stack
// overflow, not an exhausted machine.
constexpr uint64_t kMaxBoxedSlots = uint64_t(1) << 23;
// A zeroed block for one value of type `t`; nullptr when the budget above
// would be exceeded; OutOfMemory when the value alone exceeds it.
ArrRep* newBox(const struct Type* t);

// --- typed copies ----------------------------------------------------------
// Copies `n` slots of a value of type `t` (record, static array, ...),
// retaining managed parts of the source and releasing those of the target.
void copyValue(Slot* dst, const Slot* src, const struct Type* t);
// Releases the managed parts of a value of type `t` and zeroes them.
void finalizeValue(Slot* v, const struct Type* t);

}  // namespace vx::pascal
