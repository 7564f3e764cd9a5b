// Registration of TFont, TPen and TBrush: each property edits one field of
// the style's look, so that its owner hears of every change.
#include <string>

#include "script/objects/checked_cast.h"
#include "script/graphics/graphics_registration.h"
#include "script/graphics/graphics_style.h"
#include "script/graphics/script_text.h"

namespace vx::script {

namespace {

using pascal::Call;
using pascal::ClassBuilder;

template <class Spec>
GraphicsStyle<Spec>& self(Call& k) {
  return checkedHost<GraphicsStyle<Spec>>(k.self());
}

// A property over one ordinal field (a number, a colour or an
// enumeration); an enumeration value outside its `count` is ignored.
template <class Spec, class Field>
void ordinalField(ClassBuilder& b, const char* name, const char* type, Field Spec::*field,
                  int count = 0) {
  // The getter widens the field to int64 and the setter casts the ordinal back to Field. For
  // TPenStyle (count 7), writing 7 or -1 returns before any edit, so the pen stays as it was and
  // its owner hears nothing. Size, Width and Color pass count 0, so they accept any value.
  b.property(
      name, type, false, [field](Call& k) { k.returnOrdinal(int64_t(self<Spec>(k).spec().*field)); },
      [field, count](Call& k) {
        const int64_t v = k.ordinal(0);
        if (count > 0 && (v < 0 || v >= count)) return;
        // Going through change means the owner's onChange runs only when the stored value actually
        // differs.
        self<Spec>(k).change([&](Spec& s) { s.*field = Field(v); });
      });
}

// The parts every style class has: Create and Assign.
template <class Spec>
ClassBuilder& styleClass(pascal::Engine& e, const char* name,
                         const Spec& (*assigned)(pascal::Object*)) {
  auto& b = e.addClass(name, "TGraphicsObject");
  // A style made by Create has an empty onChange, so its edits notify nobody.
  b.method("constructor Create;", [](Call& k) { k.returnObject(new GraphicsStyle<Spec>); });
  b.method("procedure Assign(Source: TPersistent);",
           [assigned](Call& k) { self<Spec>(k).assign(assigned(k.object(0))); });
  return b;
}

void registerFont(pascal::Engine& e) {
  e.addType("TFontStyle", "(fsBold, fsItalic, fsUnderline, fsStrikeOut)");
  e.addType("TFontStyles", "set of TFontStyle");
  auto& b = styleClass<FontSpec>(e, "TFont", assignedFont);
  b.property(
      "Name", "String", false,
      [](Call& k) { k.returnString(toScript(self<FontSpec>(k).spec().name)); },
      [](Call& k) {
        // The CP932 script string is converted to QString before the edit, so a conversion failure
        // never leaves a half-made change.
        const QString name = fromScript(k.string(0));
        self<FontSpec>(k).change([&](FontSpec& f) { f.name = name; });
      });
  ordinalField(b, "Size", "Integer", &FontSpec::size);
  ordinalField(b, "Color", "TColor", &FontSpec::color);
  b.property(
      "Height", "Integer", false,
      [](Call& k) { k.returnOrdinal(self<FontSpec>(k).spec().height()); },
      [](Call& k) {
        // Height is not a stored field: the getter asks spec().height() and the setter hands the
        // value to setHeight, which decides what it changes in the spec.
        const int h = int(k.ordinal(0));
        self<FontSpec>(k).change([&](FontSpec& f) { f.setHeight(h); });
      });
  b.property(
      "Style", "TFontStyles", false,
      [](Call& k) {
        pascal::ScriptValue v;
        v.set = self<FontSpec>(k).spec().style;
        k.returnValue(v);
      },
      [](Call& k) {
        // Only the low four bits are kept, one for each member of TFontStyle. Example: a set
        // holding ordinals 0 and 5 stores 1, bold only.
        const auto bits = uint8_t(k.value(0).set.to_ulong() & 0x0F);
        self<FontSpec>(k).change([&](FontSpec& f) { f.style = bits; });
      });
}

void registerPen(pascal::Engine& e) {
  e.addType("TPenStyle",
            "(psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)");
  auto& b = styleClass<PenSpec>(e, "TPen", assignedPen);
  ordinalField(b, "Color", "TColor", &PenSpec::color);
  ordinalField(b, "Width", "Integer", &PenSpec::width);
  // The count keeps Style within the TPenStyle table in pen_brush.cpp, which is indexed directly
  // by this value.
  ordinalField(b, "Style", "TPenStyle", &PenSpec::style, kPenStyleCount);
}

void registerBrush(pascal::Engine& e) {
  e.addType("TBrushStyle",
            "(bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, "
            "bsDiagCross)");
  auto& b = styleClass<BrushSpec>(e, "TBrush", assignedBrush);
  ordinalField(b, "Color", "TColor", &BrushSpec::color);
  ordinalField(b, "Style", "TBrushStyle", &BrushSpec::style, kBrushStyleCount);
}

}  // namespace

void registerStyleClasses(pascal::Engine& e) {
  // TGraphicsObject is added first because styleClass derives TFont, TPen and TBrush from it.
  e.addClass("TGraphicsObject", "TPersistent");
  registerFont(e);
  registerPen(e);
  registerBrush(e);
}

}  // namespace vx::script
