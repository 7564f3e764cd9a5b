// Reference-counted strings and dynamic arrays, and typed copies of values.
#include "pascal/value.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "pascal/types.h"

namespace vx::pascal {

namespace {

// Returns a block owned by the caller (refs 1) with room for cap bytes plus a NUL; only the
// terminator at data[len] is written, so the caller must fill the first len bytes.
StrRep* allocString(uint64_t len, uint64_t cap) {
  if (cap > kMaxStringBytes) throw OutOfMemory{};
  auto* s = static_cast<StrRep*>(std::malloc(offsetof(StrRep, data) + cap + 1));
  if (!s) throw OutOfMemory{};
  s->h.refs = 1;
  s->h.kind = HeapKind::String;
  s->len = uint32_t(len);
  s->cap = uint32_t(cap);
  s->data[len] = 0;
  return s;
}

// Slots held by blocks of large values on this thread (see kMaxBoxedSlots).
thread_local uint64_t boxedSlots = 0;

// Returns a zero-filled block, so new elements of managed types start as nil references that
// finalize does nothing to. For example, 3 elements of a 2-slot record need 6 slots. An empty
// array still gets one slot of data.
ArrRep* allocArray(const Type* elem, int64_t len) {
  uint64_t slots = uint64_t(len) * uint64_t(elemSlots(elem));
  if (len < 0 || slots > kMaxArraySlots) throw OutOfMemory{};
  auto* a = static_cast<ArrRep*>(
      std::calloc(1, offsetof(ArrRep, data) + (slots ? slots : 1) * sizeof(Slot)));
  if (!a) throw OutOfMemory{};
  a->h.refs = 1;
  a->h.kind = HeapKind::Array;
  a->length = len;
  a->elem = elem;
  return a;
}

}  // namespace

// Runs when release drops the count to zero. A Variant drops its string, items and bounds. A Box
// also takes the array path, so its managed value is finalized like element 0 of an array.
void destroyHeap(HeapHeader* h) {
  if (h->kind == HeapKind::Variant) {
    auto* v = reinterpret_cast<VarRep*>(h);
    release(v->s);
    release(v->items);
    release(v->bounds);
  }
  // Hands back to this thread's budget exactly the slots newBox added for this block.
  if (h->kind == HeapKind::Box) boxedSlots -= uint64_t(reinterpret_cast<ArrRep*>(h)->elem->slots);
  if (h->kind == HeapKind::Array || h->kind == HeapKind::Box) {
    auto* a = reinterpret_cast<ArrRep*>(h);
    if (a->elem->isManaged()) {
      int n = elemSlots(a->elem);
      for (int64_t k = 0; k < a->length; ++k) finalizeValue(a->data + k * n, a->elem);
    }
  }
  std::free(h);
}

// Capacity equals length; the caller writes the bytes.
StrRep* newStringUninit(uint64_t len) { return allocString(len, len); }

StrRep* newString(std::string_view s) {
  // The empty string is a null pointer, so no block is made.
  if (s.empty()) return nullptr;
  StrRep* r = allocString(s.size(), s.size());
  std::memcpy(r->data, s.data(), s.size());
  return r;
}

StrRep* newImmortalString(std::string_view s) {
  StrRep* r = newString(s);
  // A count of -1 makes retain and release skip the block, so it is never freed through counting.
  if (r) r->h.refs = -1;
  return r;
}

StrRep* uniqueString(Slot& slot) {
  auto* s = static_cast<StrRep*>(slot.p);
  // A null string or an unshared one is already unique. Otherwise the other holders keep the
  // original, and this slot drops its reference to it.
  if (!s || s->h.refs == 1) return s;
  StrRep* c = newString(strView(s));
  release(s);
  slot.p = c;
  return c;
}

void appendString(Slot& slot, std::string_view tail) {
  if (tail.empty()) return;
  auto* s = static_cast<StrRep*>(slot.p);
  uint64_t len = strLen(s);
  uint64_t need = len + tail.size();
  if (need > kMaxStringBytes) throw OutOfMemory{};
  // The append happens in place only when no one else sees the string and the spare capacity holds
  // the tail.
  if (s && s->h.refs == 1 && need <= s->cap) {
    std::memcpy(s->data + len, tail.data(), tail.size());
    s->len = uint32_t(need);
    s->data[need] = 0;
    return;
  }
  // Growing by half keeps repeated appends linear.
  uint64_t cap = std::max<uint64_t>(need, len + len / 2 + 16);
  if (cap > kMaxStringBytes) cap = need;
  StrRep* r = allocString(need, cap);
  // The old bytes are copied before release(s), which may free s.
  if (len) std::memcpy(r->data, s->data, len);
  std::memcpy(r->data + len, tail.data(), tail.size());
  release(s);
  slot.p = r;
}

// Always builds a new block of exact size, even for an unshared string. Growing pads with NUL
// bytes, so "abc" set to 5 becomes "abc\0\0". Zero or a negative length makes the string empty
// (nil).
void setStringLength(Slot& slot, int64_t len) {
  if (len <= 0) {
    release(slot.p);
    slot.p = nullptr;
    return;
  }
  if (uint64_t(len) > kMaxStringBytes) throw OutOfMemory{};
  auto* s = static_cast<StrRep*>(slot.p);
  uint64_t old = strLen(s);
  StrRep* r = allocString(uint64_t(len), uint64_t(len));
  uint64_t keep = std::min<uint64_t>(old, uint64_t(len));
  if (keep) std::memcpy(r->data, s->data, keep);
  if (uint64_t(len) > keep) std::memset(r->data + keep, 0, uint64_t(len) - keep);
  release(s);
  slot.p = r;
}

// Compares bytes over the common prefix, then the shorter string sorts first; nil counts as empty.
// For example, "ab" against "abc" gives -1. The result is always -1, 0 or 1.
int compareStrings(const void* a, const void* b) {
  std::string_view x = strView(a), y = strView(b);
  size_t n = std::min(x.size(), y.size());
  int c = n ? std::memcmp(x.data(), y.data(), n) : 0;
  if (c != 0) return c < 0 ? -1 : 1;
  return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

int elemSlots(const Type* elem) { return elem->slots; }

// The caller keeps from + count within a. Managed elements go through copyValue, which retains
// them; the zeroed target has nothing to release.
ArrRep* copyArray(const ArrRep* a, int64_t from, int64_t count) {
  ArrRep* c = allocArray(a->elem, count);
  int n = elemSlots(a->elem);
  if (a->elem->isManaged()) {
    for (int64_t k = 0; k < count; ++k)
      copyValue(c->data + k * n, a->data + (from + k) * n, a->elem);
  } else if (count) {
    std::memcpy(static_cast<void*>(c->data), a->data + from * n, sizeof(Slot) * n * count);
  }
  return c;
}

void setArrayLength(Slot& slot, const Type* elem, int64_t len) {
  if (len <= 0) {
    release(slot.p);
    slot.p = nullptr;
    return;
  }
  auto* a = static_cast<ArrRep*>(slot.p);
  int n = elemSlots(elem);
  if (uint64_t(len) * uint64_t(n) > kMaxArraySlots) throw OutOfMemory{};
  // An unshared array is resized in place by realloc.
  if (a && a->h.refs == 1) {
    // The dropped tail is finalized before realloc, since shrinking loses those slots.
    if (len < a->length && elem->isManaged())
      for (int64_t k = len; k < a->length; ++k) finalizeValue(a->data + k * n, elem);
    auto* r = static_cast<ArrRep*>(
        std::realloc(a, offsetof(ArrRep, data) + uint64_t(len) * n * sizeof(Slot)));
    if (!r) throw OutOfMemory{};
    // realloc leaves the grown part undefined, so it is zeroed here.
    if (len > r->length)
      std::memset(static_cast<void*>(r->data + r->length * n), 0,
                  sizeof(Slot) * n * (len - r->length));
    r->length = len;
    slot.p = r;
    return;
  }
  // A shared or nil array gets a new block; the kept elements are retained into it, and this
  // slot's reference to the old one is dropped.
  ArrRep* r = allocArray(elem, len);
  if (a) {
    int64_t keep = std::min(len, a->length);
    for (int64_t k = 0; k < keep; ++k) copyValue(r->data + k * n, a->data + k * n, elem);
    release(a);
  }
  slot.p = r;
}

ArrRep* newBox(const Type* t) {
  // The value sits kBoxDataSlot slots past the block start, so a register holding the box reaches
  // it with a fixed offset.
  static_assert(offsetof(ArrRep, data) == kBoxDataSlot * sizeof(Slot));
  const auto slots = uint64_t(t->slots);
  if (slots > kMaxBoxedSlots) throw OutOfMemory{};
  // The budget is per thread: a value too large on its own throws, while a full budget returns
  // nullptr, which the caller reports as a stack overflow.
  if (boxedSlots + slots > kMaxBoxedSlots) return nullptr;
  ArrRep* a = allocArray(t, 1);
  // Kind Box makes destroyHeap return these slots to the budget.
  a->h.kind = HeapKind::Box;
  boxedSlots += slots;
  return a;
}

void copyValue(Slot* dst, const Slot* src, const Type* t) {
  // If dst and src are the same, the early return stops the release below from freeing what the
  // source still holds.
  if (dst == src) return;
  // Retaining first keeps a reference held by both dst and src alive through the release.
  for (int off : t->managed) retain(src[off].p);
  for (int off : t->managed) release(dst[off].p);
  std::memcpy(static_cast<void*>(dst), src, sizeof(Slot) * t->slots);
}

void finalizeValue(Slot* v, const Type* t) {
  for (int off : t->managed) {
    release(v[off].p);
    // Nulling each slot makes a second finalize or a later release do nothing.
    v[off].p = nullptr;
  }
}

}  // namespace vx::pascal
