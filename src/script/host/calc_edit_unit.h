// The program's own registration unit for scripts: TCalcEdit and
// TPSSynEdit (with TBufferCoord). The scanner class TTwain belongs here too
// once a scanner library is wired in.
#pragma once

#include "pascal/pascal.h"

namespace vx::script {

void registerCalcEditUnit(pascal::Engine& engine);

}  // namespace vx::script
