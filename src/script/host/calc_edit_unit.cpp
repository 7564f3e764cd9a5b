/*
 * Registers TCalcEdit, then TBufferCoord and TPSSynEdit, on the engine in one call.
 */
#include "script/host/calc_edit_unit.h"

#include "script/host/calc_edit.h"
#include "script/host/code_editor_proxy.h"

namespace vx::script {

void registerCalcEditUnit(pascal::Engine& engine) {
  declareCalcEdit(engine);
  declareCodeEditorProxy(engine);
}

}  // namespace vx::script
