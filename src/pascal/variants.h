// What the engine outside the Variants library may ask of a variant value.
#pragma once

#include "pascal/pascal.h"
#include "pascal/value.h"

namespace vx::pascal {

// An empty box of type code `vt`, owned by the caller (one reference).
VarRep* newVariant(uint16_t vt);

// Fills an `array of const` element of kind 'v' from the variant (see
// Call::ConstItem).
void describeVariant(const VarRep* v, Call::ConstItem& item);

// A variant as the host reads it, and a new box (nullptr for Empty) from
// what the host gives (see ScriptVariant).
ScriptVariant hostVariant(const VarRep* v);
VarRep* variantFromHost(const ScriptVariant& v);

}  // namespace vx::pascal
