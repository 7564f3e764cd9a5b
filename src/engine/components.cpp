/*
 * Keeps name-to-handle entries for referenced components, matched ignoring ASCII case. A lookup
 * returns the first live match in insertion order, else asks the fallback registry, else null.
 */
#include "engine/components.h"

#include <algorithm>

#include "engine/ascii.h"

namespace vx {

void ComponentRegistry::add(std::string name, const ReferencedComponent& component) {
  entries_.emplace_back(std::move(name), component.handle());
}

void ComponentRegistry::remove(std::string_view name) {
  // Every entry with a matching name is removed, not only the first.
  std::erase_if(entries_,
                [name](const auto& e) { return ascii::equalsIgnoringCase(e.first, name); });
}

ReferencedComponent* ComponentRegistry::FindReferencedComponent(std::string_view name) {
  for (const auto& [n, handle] : entries_) {
    if (ReferencedComponent* c = handle.get(); c && ascii::equalsIgnoringCase(n, name)) return c;
  }
  return fallback_ ? fallback_->FindReferencedComponent(name) : nullptr;
}

}  // namespace vx
