/*
 * Keeps one proxy per Qt object by stamping the proxy's address into a dynamic property of the
 * object, and records every live proxy in a process-wide set so a new run can clear all handlers.
 */
#include "script/objects/qt_proxy.h"

#include <QVariant>
#include <unordered_set>

namespace vx::script {

namespace {

// The dynamic property by which a Qt object knows its proxy.
constexpr char kProxyProperty[] = "_vx_proxy";

std::unordered_set<QtProxy*>& liveProxies() {
  static std::unordered_set<QtProxy*> proxies;
  return proxies;
}

}  // namespace

QtProxy::QtProxy(QObject* object) : object_(object) {
  liveProxies().insert(this);
  if (object) object->setProperty(kProxyProperty, QVariant::fromValue(quintptr(this)));
}

QtProxy* QtProxy::owning(QObject* object) {
  auto* proxy = new QtProxy(object);
  proxy->ownsObject_ = true;
  return proxy;
}

QtProxy::~QtProxy() {
  liveProxies().erase(this);
  if (!object_) return;
  // Freeing a component frees it, whoever owns it (its owner forgets it).
  if (ownsObject_) {
    delete object_.data();
    return;
  }
  // The property is cleared only if it still names this proxy, so a newer proxy of the same object
  // stays findable.
  if (existing(object_) == this) object_->setProperty(kProxyProperty, QVariant());
}

QtProxy* QtProxy::existing(const QObject* object) {
  if (!object) return nullptr;
  const QVariant v = object->property(kProxyProperty);
  return v.isValid() ? reinterpret_cast<QtProxy*>(v.value<quintptr>()) : nullptr;
}

QtProxy* QtProxy::of(QObject* object) {
  if (!object) return nullptr;
  if (QtProxy* p = existing(object)) return p;
  auto* proxy = new QtProxy(object);
  // The proxy dies with its object, so a script's reference then meets the engine's freed mark.
  QObject::connect(object, &QObject::destroyed, [proxy] { delete proxy; });
  return proxy;
}

void QtProxy::resetAllEvents() {
  for (QtProxy* p : liveProxies()) p->events().clear();
}

QObject& checkedObject(pascal::Object* o) {
  // Two checks in order: the proxy cast first, then whether its Qt object still exists.
  QObject* object = checkedHost<QtProxy>(o).object();
  if (!object) throw pascal::ScriptException(kObjectGoneMessage, "EAccessViolation");
  return *object;
}

}  // namespace vx::script
