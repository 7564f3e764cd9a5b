// Mutations of a program's structure rather than its bytes: statements
// inserted, replaced, dropped, repeated or swapped, literals turned into edge
// values, operators exchanged, or a fresh program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx::fuzz {

std::string mutateProgram(std::string_view text, uint64_t seed);

}  // namespace vx::fuzz
