// Values the host builds or reads (ScriptValue) laid into slots by a
// declared type, and read back out of them.
#pragma once

#include "pascal/pascal.h"
#include "pascal/types.h"
#include "pascal/value.h"

namespace vx::pascal {

// Writes `v` as a value of type `t` at `s`, releasing what managed parts
// held before (the slots hold a valid value or zeros).
void writeValue(Slot* s, const Type* t, const ScriptValue& v);
ScriptValue readValue(const Slot* s, const Type* t);

}  // namespace vx::pascal
