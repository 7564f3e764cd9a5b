// libFuzzer target over programs written from the grammar: the corpus holds
// program text, the custom mutator rewrites its statements (or writes a
// fresh program), and every input runs through the same checked host as
// fuzz_pascal. A byte-level mutation now and then keeps the lexer and the
// compiler's error recovery in play.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "program_mutator.h"
#include "random_source.h"
#include "script_check.h"

namespace {

constexpr int kByteMutationPercent = 10;

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::fuzz::checkScript(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  vx::fuzz::RandomSource rnd(seed);
  if (rnd.chance(kByteMutationPercent)) return LLVMFuzzerMutate(data, size, maxSize);
  std::string text = vx::fuzz::mutateProgram(
      std::string_view(reinterpret_cast<const char*>(data), size), rnd.next());
  size_t length = std::min(text.size(), maxSize);
  std::memcpy(data, text.data(), length);
  return length;
}
