// TFont as scripts see it. A font a host object hands out stays tied to
// that object: changing one of its properties changes the owner's font at
// once, as in `Chart.TitleFont.Size := 14`.
#pragma once

#include <functional>

#include "pascal/pascal.h"
#include "script/chart/font_spec.h"

namespace vx::script {

class ScriptFont : public vx::pascal::Object {
 public:
  FontSpec spec;
  // Set by the owner of a handed-out font; empty for a script's own TFont.
  std::function<void(const FontSpec&)> onChange;

  void change(const std::function<void(FontSpec&)>& edit) {
    edit(spec);
    if (onChange) onChange(spec);
  }
};

// The look of a font a script assigns (TFont.Assign, a font property);
// nil or an object that is no font raises EConvertError.
const FontSpec& assignedFont(vx::pascal::Object* source);

}  // namespace vx::script
