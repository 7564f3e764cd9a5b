// The one source of choices for the program generator and the mutator: a
// seeded 64-bit generator, so a seed always gives back the same program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

namespace vx::fuzz {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : engine_(seed) {}

  // 0 <= result < n; n must be positive.
  size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(engine_); }
  bool chance(int percent) { return int(below(100)) < percent; }
  template <typename T>
  const T& pick(std::span<const T> items) {
    return items[below(items.size())];
  }
  uint64_t next() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace vx::fuzz
