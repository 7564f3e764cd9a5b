// System.Random and Randomize with Delphi's generator, so a script that
// sets RandSeed gets Delphi's sequence (Free Pascal uses a Mersenne
// twister and gives other numbers): each draw first moves the seed to
// seed * 134775813 + 1 (mod 2^32), then Random(n) is the top 32 bits of
// seed * n and Random is seed / 2^32.
#pragma once

#include <cstdint>

namespace vx::rtl {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::int32_t seed = 0) : seed_(static_cast<std::uint32_t>(seed)) {}

  // RandSeed, readable and writable as in System.
  std::int32_t seed() const { return static_cast<std::int32_t>(seed_); }
  void setSeed(std::int32_t seed) { seed_ = static_cast<std::uint32_t>(seed); }

  // 0 <= result < range; 0 when range <= 0, as Delphi's formula gives.
  std::int32_t next(std::int32_t range);
  // 0 <= result < 1.
  double nextFloat();
  // RandomRange(from, to): from <= result < to (either order).
  std::int32_t range(std::int32_t from, std::int32_t to);
  // Seeds from the clock.
  void randomize();

 private:
  std::uint32_t step();
  // The next seed scaled into 0 <= result < span.
  std::uint32_t below(std::uint32_t span);

  std::uint32_t seed_;
};

}  // namespace vx::rtl
