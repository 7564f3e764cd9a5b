// Delphi's linear congruential generator.
#include "rtl/random.h"

#include <algorithm>
#include <chrono>

namespace vx::rtl {

namespace {

constexpr std::uint32_t kMultiplier = 134775813;  // 0x08088405
constexpr double kTwoToMinus32 = 1.0 / 4294967296.0;

}  // namespace

std::uint32_t RandomGenerator::step() {
  seed_ = seed_ * kMultiplier + 1;
  return seed_;
}

std::uint32_t RandomGenerator::below(std::uint32_t span) {
  return static_cast<std::uint32_t>((std::uint64_t{step()} * span) >> 32);
}

std::int32_t RandomGenerator::next(std::int32_t range) {
  const std::uint32_t r = below(static_cast<std::uint32_t>(range));
  return range <= 0 ? 0 : static_cast<std::int32_t>(r);
}

double RandomGenerator::nextFloat() { return step() * kTwoToMinus32; }

// The span of a wide range passes MaxInt; taken unsigned, as the generator's
// product takes it, every range keeps its whole span.
std::int32_t RandomGenerator::range(std::int32_t from, std::int32_t to) {
  const std::int32_t lo = std::min(from, to);
  const std::uint32_t span =
      static_cast<std::uint32_t>(std::max(from, to)) - static_cast<std::uint32_t>(lo);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(lo) + below(span));
}

void RandomGenerator::randomize() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  seed_ = static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

}  // namespace vx::rtl
