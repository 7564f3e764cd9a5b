// The one checked cast for Self and object arguments of host routines. An
// object of another class (a script's hard cast, TFoo(x)) raises
// EInvalidCast, nil (or an object the script freed) raises
// EAccessViolation, each with its one message;
// qt_proxy.h adds the case of a proxy whose Qt object is gone.
#pragma once

#include "pascal/pascal.h"

namespace vx::script {

inline constexpr char kInvalidCastMessage[] = "Invalid class typecast";
inline constexpr char kNilObjectMessage[] = "Access violation";
// An object whose thing behind it (a Qt object, a calculator field) is gone.
inline constexpr char kObjectGoneMessage[] = "Access violation: the object no longer exists";

template <class T>
T& checkedHost(pascal::Object* o) {
  if (!o || o->freed()) throw pascal::ScriptException(kNilObjectMessage, "EAccessViolation");
  if (auto* t = dynamic_cast<T*>(o)) return *t;
  throw pascal::ScriptException(kInvalidCastMessage, "EInvalidCast");
}

template <class T>
T& hostSelf(pascal::Call& call) {
  return checkedHost<T>(call.self());
}

}  // namespace vx::script
