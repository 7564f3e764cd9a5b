// An allocator for the big cell store. A grid of 10^5 rows holds some 40 MB
// of cells that are all written right after the allocation (constructing
// them, then loading); in 4 KB pages that is ten thousand first-touch page
// faults, which cost more than parsing the file. Asking the kernel for
// transparent huge pages over the block turns them into a few dozen. It is
// only advice: where huge pages are off the store behaves as before, and
// blocks under one huge page are left alone.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>

namespace vx::grid {

template <class T>
struct HugePageAllocator {
  using value_type = T;

  HugePageAllocator() = default;
  template <class U>
  HugePageAllocator(const HugePageAllocator<U>&) {}

  T* allocate(std::size_t n) {
    auto* p = static_cast<T*>(::operator new(n * sizeof(T)));
    adviseHugePages(p, n * sizeof(T));
    return p;
  }
  void deallocate(T* p, std::size_t) { ::operator delete(p); }
  bool operator==(const HugePageAllocator&) const = default;

 private:
  static void adviseHugePages(void* p, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(p) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(kHugePage - 1);
    // Only the whole huge pages inside the block: the advice must not reach
    // memory the heap hands to others. A refusal changes nothing.
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
  }
};

}  // namespace vx::grid
