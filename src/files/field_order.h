// How many calculator fields a set has and the order in which files store
// them. The field network takes these too, so there is one definition.
#pragma once

#include <array>

namespace vx::files {

constexpr int kFieldCount = 7;

// Fields are numbered by their Tag (Main 0, A 1, ..., F 6), but files store
// them as A, Main, B, C, D, E, F: entry i of this table is the Tag of the
// field at stored position i. The swap of the first two is its own inverse,
// so the same table also maps a Tag to its stored position.
constexpr std::array<int, kFieldCount> kStoredOrder = {1, 0, 2, 3, 4, 5, 6};

}  // namespace vx::files
