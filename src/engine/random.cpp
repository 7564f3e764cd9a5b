/*
 * Every draw comes from one 64-bit Mersenne Twister, created on first use and seeded from the
 * system clock; reseedFromClock restarts its sequence from the high-resolution clock.
 */
#include "engine/random.h"

#include <chrono>
#include <random>

namespace vx::rnd {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 g(
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return g;
}

}  // namespace

void reseedFromClock() {
  generator().seed(
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

long double uniform() {
  // 64 random bits scaled into [0, 1): exact in the extended format.
  return static_cast<long double>(generator()()) * 0x1p-64L;
}

int32_t below(int32_t n) {
  // A bound of 0 returns before the modulus, which would otherwise divide by zero.
  if (n <= 0) return 0;
  return static_cast<int32_t>(generator()() % static_cast<uint64_t>(n));
}

}  // namespace vx::rnd
