#include "script/objects/script_events.h"

#include <algorithm>
#include <cctype>

namespace vx::script {

namespace {

std::string key(std::string_view event) {
  std::string k(event);
  std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
  return k;
}

}  // namespace

void ScriptEvents::set(std::string_view event, const pascal::ScriptProc& handler) {
  if (handler)
    handlers_[key(event)] = handler;
  else
    handlers_.erase(key(event));
}

pascal::ScriptProc ScriptEvents::get(std::string_view event) const {
  auto it = handlers_.find(key(event));
  return it == handlers_.end() ? pascal::ScriptProc{} : it->second;
}

bool ScriptEvents::fire(pascal::Engine& engine, std::string_view event,
                        std::vector<pascal::ScriptValue>& args) {
  // Taken by value: the handler may assign another handler, or free the
  // object whose table this is.
  const pascal::ScriptProc handler = get(event);
  if (!handler) return true;
  return engine.invoke(handler, args);
}

}  // namespace vx::script
