// Shared helpers of the engine tests: evaluate a formula and capture its
// value or its error and position; messages are written in UTF-8 here and
// compared as the CP932 bytes the engine raises.
#pragma once

#include <map>
#include <string>

#include "engine/ascii.h"
#include "engine/engine_error.h"
#include "engine/evaluator.h"
#include "text/sjis.h"

namespace vx::test {

inline std::string cp932(const char* utf8) { return sjis::fromUtf8(utf8); }

struct Outcome {
  bool ok = false;
  long double value = 0;
  std::string error;  // UTF-8, for readable failure output
  int errPos = -1;
};

// Identifiers from a plain map (names as written, matched ignoring case).
class MapIdentifiers : public IdentifierSource {
 public:
  std::map<std::string, long double> values;

  bool findIdentifier(std::string_view name, long double& value) override {
    for (const auto& [n, v] : values) {
      if (ascii::equalsIgnoringCase(n, name)) {
        value = v;
        return true;
      }
    }
    return false;
  }
};

inline Outcome evaluate(EngineState& state, const std::string& formula,
                        const EvalSettings& settings = {}) {
  Outcome out;
  try {
    out.value = Evaluate(state, formula, out.errPos, settings);
    out.ok = true;
  } catch (const EngineError& e) {
    out.error = sjis::toUtf8(e.message());
  }
  return out;
}

}  // namespace vx::test
