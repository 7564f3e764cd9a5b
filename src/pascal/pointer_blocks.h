// Typed pointers of scripts: the blocks a pointer may reach, and the check
// every dereference passes.
//
// A pointer value is one Int64: 0 is nil; any other pointer has bit 62 set,
// a block id in bits 32..61 and a slot offset into the block in bits 0..31.
// A block is a run of slots: a value New made (owned here) or the frame of
// an active routine whose variables the program takes addresses of (the
// main block's frame holds the globals). Ids are never reused, so a pointer
// into a block that is gone (Disposed, or the frame of a routine that has
// returned) names no block, and dereferencing it raises "Access violation"
// like nil does. An address made up by a cast (PInteger(12345), an object
// put in a Pointer) names no block either: no raw address is ever taken
// from a pointer value.
//
// Each block knows what its slots hold (see slotTags): a value of type T is
// reached only where T's strings, dynamic arrays, variants, objects and
// routines sit on slots holding the same, so a cast between pointer types
// may reinterpret plain data but never turns an integer into a string.
// Frame slots of variables whose address is never taken are out of reach.
//
// A dereference yields a raw address that the byte code uses at once, and
// a statement may Dispose the block before it is done with it
// (`p^.s := F` where F disposes p). So the memory of a disposed block is
// kept, unreachable through pointers, until kDisposedSlotsKept more slots
// were disposed after it.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "pascal/types.h"
#include "pascal/value.h"

namespace vx::pascal {

class PointerBlocks {
 public:
  PointerBlocks() = default;
  PointerBlocks(const PointerBlocks&) = delete;
  PointerBlocks& operator=(const PointerBlocks&) = delete;
  // The blocks still allocated go with the program.
  ~PointerBlocks();

  // New: a zeroed block for one value of type `t`.
  int64_t allocate(const Type* t);
  // Dispose: finalizes the value; nil is left alone. A pointer that is not
  // the start of a live block from New raises EInvalidPointer.
  void dispose(int64_t pointer);
  // A pointer to slot `slot` of the frame at `base`, whose reachable slots
  // `tags` describes.
  int64_t frameAddress(Slot* base, const std::vector<SlotTag>& tags, int64_t slot);
  // The routine owning the frame at `base` returns.
  void frameEnds(const Slot* base);
  // The address of the value of type `t` that `pointer` points at; raises
  // EAccessViolation unless a live block holds such a value there.
  Slot* resolve(int64_t pointer, const Type* t);
  // `pointer` moved by `slots` (an element or field of what it points at).
  static int64_t advance(int64_t pointer, int64_t slots);
  // Whether `value` is a pointer of this table (not nil, not an address).
  static bool isPointer(int64_t value);
  // A pointer that is not nil yet names no block: what a routine hands out
  // where Delphi gives an address only to be looked at.
  static int64_t unreachable();

 private:
  struct Block {
    Slot* data;
    int64_t slots;
    const std::vector<SlotTag>* tags;
    const Type* type;  // of the value New made; null for frames
  };
  const std::vector<SlotTag>& shape(const Type* t);
  bool fits(const Block& b, int64_t offset, const Type* t);
  bool sameTag(SlotTag a, SlotTag b);
  int64_t newId();
  void forget(Slot* data, const Type* t);

  std::unordered_map<int64_t, Block> blocks_;
  std::unordered_map<const Slot*, int64_t> frames_;  // frame base -> block id
  std::unordered_map<const Type*, std::vector<SlotTag>> shapes_;
  struct Disposed {
    Slot* data;
    const Type* type;
  };
  std::deque<Disposed> disposed_;
  int64_t disposedSlots_ = 0;
  int64_t heapSlots_ = 0;  // live blocks from New
  int64_t nextId_ = 1;
};

}  // namespace vx::pascal
