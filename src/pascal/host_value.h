// Values the host builds or reads (ScriptValue) laid into slots by a
// declared type, and read back out of them.
#pragma once

#include "pascal/pascal.h"
#include "pascal/types.h"
#include "pascal/value.h"

namespace vx::pascal {

// Writes `v` as a value of type `t` at `s`, releasing what managed parts
// held before (the slots hold a valid value or zeros). Procedural values
// belong to `program` (its serial): one from another program is written
// as nil.
void writeValue(Slot* s, const Type* t, const ScriptValue& v, uint64_t program);
ScriptValue readValue(const Slot* s, const Type* t, uint64_t program);

}  // namespace vx::pascal
