// One script through the engine the way every Pascal fuzz target runs it,
// with the engine's promise checked: a compile ends in error messages or a
// program, and a run in a result or a run-time error. A broken promise
// aborts, so that libFuzzer keeps the input.
#pragma once

#include <string_view>

namespace vx::fuzz {

void checkScript(std::string_view text);

}  // namespace vx::fuzz
