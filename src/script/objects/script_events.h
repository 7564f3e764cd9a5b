// A host object's script handlers by event name (OnClick, OnKeyDown, ...):
// any number of events, each one script routine or method pointer. The
// host's own listeners of the same event are separate Qt connections, so a
// script that assigns OnKeyDown never takes a menu's keys away.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pascal/pascal.h"

namespace vx::script {

class ScriptEvents {
 public:
  void set(std::string_view event, const pascal::ScriptProc& handler);
  // The handler, or an empty one.
  pascal::ScriptProc get(std::string_view event) const;
  bool has(std::string_view event) const { return static_cast<bool>(get(event)); }
  void clear() { handlers_.clear(); }

  // Calls the handler of `event`, if any, with `args` (var parameters come
  // back in them). False only when a handler ran and failed; the engine's
  // runtimeError() then says why.
  bool fire(pascal::Engine& engine, std::string_view event, std::vector<pascal::ScriptValue>& args);

 private:
  std::map<std::string, pascal::ScriptProc, std::less<>> handlers_;  // by lower-case name
};

}  // namespace vx::script
