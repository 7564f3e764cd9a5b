// A script object standing for a Qt object. Every route to a Qt object (a
// fixed variable, Sender, Owner, Parent, Components[i], FindComponent)
// yields its one proxy; the proxy holds the object through a guarded
// pointer, so a Qt object deleted by its owner or parent leaves the proxy
// inert, and using an inert proxy is a script exception, never a crash.
//
// Ownership follows the platform's component library: freeing a component
// a script created frees it, and with it (as its Qt children) everything it
// owns; an owner freed first takes its components with it.
#pragma once

#include <QPointer>
#include <QObject>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pascal/pascal.h"
#include "script/objects/checked_cast.h"
#include "script/objects/script_events.h"

namespace vx::script {

class QtProxy : public pascal::Object {
 public:
  // A proxy of `object` that does not own it (the host's objects).
  explicit QtProxy(QObject* object);
  // A script-made object's proxy: freeing the proxy deletes the object.
  static QtProxy* owning(QObject* object);
  ~QtProxy() override;
  QtProxy(const QtProxy&) = delete;
  QtProxy& operator=(const QtProxy&) = delete;

  // The Qt object, nullptr once it is gone.
  QObject* object() const { return object_.data(); }
  // The proxy `object` already has, or nullptr.
  static QtProxy* existing(const QObject* object);
  // `object`'s one proxy (Sender, Owner, Parent, Components[i] ...): the one
  // it has, or a new one that goes when the object goes (a script's
  // reference then meets the engine's mark of a freed object). nullptr for
  // nullptr.
  static QtProxy* of(QObject* object);
  // Every live proxy forgets its script handlers: a new run starts with
  // none.
  static void resetAllEvents();

  // The script's handlers of this object's events.
  ScriptEvents& events() { return events_; }

 private:
  QPointer<QObject> object_;
  bool ownsObject_ = false;
  ScriptEvents events_;
};

// The checked cast of checked_cast.h for objects over Qt objects: a proxy
// whose Qt object is gone raises EAccessViolation with its own message, a
// Qt object of another class EInvalidCast.
QObject& checkedObject(pascal::Object* o);

template <class T>
T& checkedAs(pascal::Object* o) {
  QObject& object = checkedObject(o);
  if (auto* t = qobject_cast<T*>(&object)) return *t;
  throw pascal::ScriptException(kInvalidCastMessage, "EInvalidCast");
}

template <class T>
T& selfAs(pascal::Call& call) {
  return checkedAs<T>(call.self());
}

// An object argument; nil gives nullptr.
template <class T>
T* argAs(pascal::Call& call, int i) {
  pascal::Object* o = call.object(i);
  return o ? &checkedAs<T>(o) : nullptr;
}

}  // namespace vx::script
