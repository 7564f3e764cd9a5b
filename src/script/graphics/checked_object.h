// The object a graphics routine works on, checked once: nil, an object of
// another class, or one the script has freed stops the script as an access
// violation would, never reaching memory that is no such object.
#pragma once

#include "pascal/pascal.h"

namespace vx::script {

template <class T>
T& checkedObject(pascal::Object* object) {
  auto* t = object && !object->freed() ? dynamic_cast<T*>(object) : nullptr;
  if (!t) throw pascal::ScriptException("Access violation", "EAccessViolation");
  return *t;
}

}  // namespace vx::script
