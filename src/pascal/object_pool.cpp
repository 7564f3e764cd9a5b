// Memory of engine objects. Delete runs the destructor as usual but leaves
// an inert Object marked freed in the memory and keeps the memory: first in
// a quarantine, so that a reference used soon after Free reliably meets the
// mark, then for reuse by a new object of exactly the same size. Memory is
// therefore bounded by the most objects alive at once (plus the quarantine),
// and an address that ever held an object holds one for good, so a stale
// reference can always be read safely; what it finds is checked by the VM.
#include <deque>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pascal/pascal.h"

namespace vx::pascal {
namespace {

// Up to this many recently freed objects, or this many bytes of them, stay
// out of reuse.
constexpr std::size_t kQuarantinedObjects = 65536;
constexpr std::size_t kQuarantinedBytes = std::size_t(64) << 20;

// What scriptClass holds in the mark left in a freed object's memory; never
// a class.
const char freedMark = 0;
const ClassInfo* freedClass() { return reinterpret_cast<const ClassInfo*>(&freedMark); }

struct Pool {
  std::mutex lock;
  std::deque<std::pair<void*, std::size_t>> quarantine;
  std::size_t quarantinedBytes = 0;
  std::unordered_map<std::size_t, std::vector<void*>> reusable;  // by size
};

// Never destroyed: objects may be deleted during static destruction.
Pool& pool() {
  static Pool* p = new Pool;
  return *p;
}

}  // namespace

void* Object::operator new(std::size_t size) {
  Pool& p = pool();
  {
    std::lock_guard<std::mutex> hold(p.lock);
    auto it = p.reusable.find(size);
    if (it != p.reusable.end() && !it->second.empty()) {
      void* memory = it->second.back();
      it->second.pop_back();
      return memory;
    }
  }
  return ::operator new(size);
}

void Object::operator delete(void* memory, std::size_t size) {
  if (!memory) return;
  auto* mark = ::new (memory) Object;
  mark->scriptClass = freedClass();
  Pool& p = pool();
  std::lock_guard<std::mutex> hold(p.lock);
  p.quarantine.emplace_back(memory, size);
  p.quarantinedBytes += size;
  while (p.quarantine.size() > kQuarantinedObjects || p.quarantinedBytes > kQuarantinedBytes) {
    auto [oldest, bytes] = p.quarantine.front();
    p.quarantine.pop_front();
    p.quarantinedBytes -= bytes;
    p.reusable[bytes].push_back(oldest);
  }
}

bool Object::freed() const { return scriptClass == freedClass(); }

}  // namespace vx::pascal
