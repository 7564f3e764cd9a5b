// Registration of the graphics unit: the colours, then the types and
// classes built on them.
#include "script/graphics/graphics_unit.h"

#include <string>

#include "controls/color/color_names.h"
#include "script/graphics/graphics_registration.h"

namespace vx::script {

void registerGraphicsUnit(pascal::Engine& e) {
  // The failures of drawing, with the platform's classes: a canvas that
  // cannot draw now, a file that holds no picture, a picture too large.
  e.addClass("EInvalidOperation", "Exception");
  e.addClass("EInvalidGraphic", "Exception");
  e.addClass("EOutOfResources", "EOutOfMemory");
  e.addType("TColor", "Integer");
  for (const NamedColor& c : colorNames()) e.addConstant(c.name, "TColor", std::to_string(c.value));
  registerStyleClasses(e);
  registerCanvasClasses(e);
}

}  // namespace vx::script
