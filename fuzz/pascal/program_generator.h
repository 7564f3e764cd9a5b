// Random but mostly well-formed programs in the engine's Delphi dialect,
// written from the tables in pascal_grammar.h. The same seed always gives the
// same text.
#pragma once

#include <cstdint>
#include <string>

namespace vx::fuzz {

// A whole program: the common prologue, random constants, types, variables
// and routines (nested, forward, with every parameter mode and open arrays),
// and a main block.
std::string generateProgram(uint64_t seed);

// One statement (possibly compound, over several lines) that only uses the
// prologue's globals, so it fits into any routine or main block of a
// generated program. `indent` spaces start each line.
std::string generateStatement(uint64_t seed, int indent);

}  // namespace vx::fuzz
