// TFont, TPen and TBrush as scripts see them: a look held as plain data,
// and change notification. A style a host object hands out stays tied to
// that object: its owner listens, so that changing one property changes
// the owner's look at once, as in `Chart.TitleFont.Size := 14`.
#pragma once

#include <functional>
#include <utility>

#include "pascal/pascal.h"
#include "script/graphics/font_spec.h"
#include "script/graphics/pen_brush.h"

namespace vx::script {

template <class Spec>
class GraphicsStyle : public pascal::Object {
 public:
  GraphicsStyle() = default;
  explicit GraphicsStyle(Spec spec) : spec_(std::move(spec)) {}

  const Spec& spec() const { return spec_; }
  // Edits the look; the owner hears of it once when anything changed.
  template <class Edit>
  void change(Edit&& edit) {
    Spec before = spec_;
    edit(spec_);
    if (!(spec_ == before) && onChange) onChange(spec_);
  }
  void assign(const Spec& spec) {
    change([&](Spec& s) { s = spec; });
  }
  // Takes the owner's current look without telling the owner.
  void load(const Spec& spec) { spec_ = spec; }

  // Set by the owner of a handed-out style; empty for a script's own.
  std::function<void(const Spec&)> onChange;

 private:
  Spec spec_;
};

using ScriptFont = GraphicsStyle<FontSpec>;
using ScriptPen = GraphicsStyle<PenSpec>;
using ScriptBrush = GraphicsStyle<BrushSpec>;

// The look of a style a script assigns (TFont.Assign, a font property). Nil
// or an object of another class raises EConvertError with the platform's
// message.
const FontSpec& assignedFont(pascal::Object* source);
const PenSpec& assignedPen(pascal::Object* source);
const BrushSpec& assignedBrush(pascal::Object* source);

}  // namespace vx::script
