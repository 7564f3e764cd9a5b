/*
 * Turns a script object passed to Assign into the look it carries. Nil, a freed object, or an
 * object that is not a style of the same kind raises EConvertError, and the message names the
 * source's class. Each of the three public functions calls the template with its own target class
 * name.
 */
#include "script/graphics/graphics_style.h"

#include <string>

namespace vx::script {

namespace {

template <class Spec>
const Spec& assigned(pascal::Object* source, const std::string& className) {
  if (!source)
    throw pascal::ScriptException("Cannot assign a nil to a " + className, "EConvertError");
  auto* style = dynamic_cast<GraphicsStyle<Spec>*>(source);
  if (!style || source->freed())
    throw pascal::ScriptException("Cannot assign a " + source->className() + " to a " + className,
                                  "EConvertError");
  return style->spec();
}

}  // namespace

const FontSpec& assignedFont(pascal::Object* source) { return assigned<FontSpec>(source, "TFont"); }
const PenSpec& assignedPen(pascal::Object* source) { return assigned<PenSpec>(source, "TPen"); }
const BrushSpec& assignedBrush(pascal::Object* source) {
  return assigned<BrushSpec>(source, "TBrush");
}

}  // namespace vx::script
