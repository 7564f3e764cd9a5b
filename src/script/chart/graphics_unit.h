// The few graphics declarations the chart's script declarations rest on:
// TColor with the standard colour constants, TFont, TFontStyle(s), TCanvas
// and TBitmap (TRect is the engine's). A canvas a host hands to scripts is
// a ScriptCanvas.
#pragma once

#include "pascal/pascal.h"

class QPainter;

namespace vx::script {

// A TCanvas: the painter it draws with, null when it cannot draw.
class ScriptCanvas : public vx::pascal::Object {
 public:
  QPainter* painter = nullptr;
};

void registerGraphicsUnit(vx::pascal::Engine& engine);

}  // namespace vx::script
