// Declarations registered ahead of their implementation: calling one raises
// a clear script error instead of failing to compile scripts that name it.
#pragma once

#include "script/ext/register_context.h"

namespace vx::script {

inline void addPending(pascal::Engine& e, std::initializer_list<const char*> declarations) {
  for (const char* d : declarations)
    e.addFunction(d, [](pascal::Call&) { raiseScript("この関数はまだ実装されていません。"); });
}

}  // namespace vx::script
