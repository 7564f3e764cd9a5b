// Blocks typed pointers reach, and the checks of their dereference.
#include "pascal/pointer_blocks.h"

#include <algorithm>
#include <cstdlib>

#include "pascal/vm.h"

namespace vx::pascal {

namespace {

constexpr int64_t kTagBit = int64_t(1) << 62;
constexpr int kIdShift = 32;
constexpr int64_t kMaxId = (int64_t(1) << 30) - 1;
constexpr int64_t kMaxOffset = (int64_t(1) << 32) - 1;
// Slots of disposed blocks kept unreachable before their memory goes (see
// the header): enough for the blocks one statement can still be using.
constexpr int64_t kDisposedSlotsKept = int64_t(1) << 20;

[[noreturn]] void accessViolation() { throw RunError{"Access violation", "EAccessViolation"}; }
[[noreturn]] void invalidPointer() {
  throw RunError{"Invalid pointer operation", "EInvalidPointer"};
}

int64_t blockId(int64_t pointer) { return (pointer & ~kTagBit) >> kIdShift; }
int64_t blockOffset(int64_t pointer) { return pointer & kMaxOffset; }
int64_t pointerTo(int64_t id, int64_t offset) { return kTagBit | (id << kIdShift) | offset; }
// Slots a value of type `t` takes in memory: one at least, so that New of
// an empty record counts against the budget like any other.
int64_t footprint(const Type* t) { return std::max<int64_t>(t->slots, 1); }

}  // namespace

PointerBlocks::~PointerBlocks() {
  for (auto& [id, b] : blocks_)
    if (b.type) forget(b.data, b.type);
  for (const Disposed& d : disposed_) forget(d.data, d.type);
}

int64_t PointerBlocks::newId() {
  if (nextId_ > kMaxId) throw OutOfMemory{};
  return nextId_++;
}

void PointerBlocks::forget(Slot* data, const Type* t) {
  finalizeValue(data, t);
  std::free(data);
}

int64_t PointerBlocks::allocate(const Type* t) {
  if (footprint(t) > int64_t(kMaxArraySlots) - heapSlots_) throw OutOfMemory{};
  auto* data = static_cast<Slot*>(std::calloc(size_t(footprint(t)), sizeof(Slot)));
  if (!data) throw OutOfMemory{};
  int64_t id = newId();
  blocks_[id] = Block{data, t->slots, &shape(t), t};
  heapSlots_ += footprint(t);
  return pointerTo(id, 0);
}

void PointerBlocks::dispose(int64_t pointer) {
  if (pointer == 0) return;
  if (!isPointer(pointer) || blockOffset(pointer) != 0) invalidPointer();
  auto it = blocks_.find(blockId(pointer));
  if (it == blocks_.end() || !it->second.type) invalidPointer();
  Block b = it->second;
  blocks_.erase(it);
  heapSlots_ -= footprint(b.type);
  finalizeValue(b.data, b.type);
  disposed_.push_back({b.data, b.type});
  disposedSlots_ += footprint(b.type);
  while (disposedSlots_ > kDisposedSlotsKept) {
    Disposed old = disposed_.front();
    disposed_.pop_front();
    disposedSlots_ -= footprint(old.type);
    forget(old.data, old.type);
  }
}

int64_t PointerBlocks::frameAddress(Slot* base, const std::vector<SlotTag>& tags, int64_t slot) {
  auto it = frames_.find(base);
  if (it != frames_.end()) return pointerTo(it->second, slot);
  int64_t id = newId();
  blocks_[id] = Block{base, int64_t(tags.size()), &tags, nullptr};
  frames_[base] = id;
  return pointerTo(id, slot);
}

void PointerBlocks::frameEnds(const Slot* base) {
  auto it = frames_.find(base);
  if (it == frames_.end()) return;
  blocks_.erase(it->second);
  frames_.erase(it);
}

Slot* PointerBlocks::resolve(int64_t pointer, const Type* t) {
  if (!isPointer(pointer)) accessViolation();
  auto it = blocks_.find(blockId(pointer));
  if (it == blocks_.end()) accessViolation();
  int64_t offset = blockOffset(pointer);
  if (!fits(it->second, offset, t)) accessViolation();
  return it->second.data + offset;
}

int64_t PointerBlocks::advance(int64_t pointer, int64_t slots) {
  if (!isPointer(pointer)) accessViolation();
  int64_t offset = blockOffset(pointer) + slots;
  if (offset < 0 || offset > kMaxOffset) accessViolation();
  return (pointer & ~kMaxOffset) | offset;
}

bool PointerBlocks::isPointer(int64_t value) { return (value & kTagBit) != 0; }
int64_t PointerBlocks::unreachable() { return pointerTo(0, 0); }

// Whether the block holds a value of type `t` at `offset`.
bool PointerBlocks::fits(const Block& b, int64_t offset, const Type* t) {
  if (t->slots > b.slots - offset) return false;
  if (b.type == t && offset == 0) return true;
  const std::vector<SlotTag>& want = shape(t);
  const SlotTag* have = b.tags->data() + offset;
  for (size_t k = 0; k < want.size(); ++k)
    if (!sameTag(have[k], want[k])) return false;
  return true;
}

// Whether a slot tagged `a` holds what a value expecting `b` reads there:
// the same reference, or a dynamic array of elements laid out alike.
bool PointerBlocks::sameTag(SlotTag a, SlotTag b) {
  if (a == b) return true;
  if (!a || !b || a == unreachableSlot() || a->kind != b->kind) return false;
  switch (a->kind) {
    case TypeKind::DynArray: {
      const std::vector<SlotTag>& x = shape(a->base);
      const std::vector<SlotTag>& y = shape(b->base);
      if (x.size() != y.size()) return false;
      for (size_t k = 0; k < x.size(); ++k)
        if (!sameTag(x[k], y[k])) return false;
      return true;
    }
    case TypeKind::Proc:
      return a->ofObject == b->ofObject && a->sig && b->sig && a->sig->text() == b->sig->text();
    default: return false;
  }
}

const std::vector<SlotTag>& PointerBlocks::shape(const Type* t) {
  auto [it, added] = shapes_.try_emplace(t);
  if (added) appendSlotTags(t, it->second);
  return it->second;
}

}  // namespace vx::pascal
