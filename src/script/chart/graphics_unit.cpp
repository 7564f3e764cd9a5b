// Registration of the graphics declarations and the TFont class.
#include "script/chart/graphics_unit.h"

#include <string>
#include <utility>

#include "script/chart/script_font.h"
#include "script/chart/script_text.h"

namespace vx::script {

namespace {

using vx::pascal::Call;
using vx::pascal::ScriptException;

// clang-format off
const std::pair<const char*, TColor> kColors[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},   {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},   {"clWhite", 0xFFFFFF},
    {"clNone", clNone},     {"clDefault", clTeeColor},
};
// clang-format on

ScriptFont& self(Call& k) {
  auto* f = dynamic_cast<ScriptFont*>(k.self());
  // A call on an object that is not a ScriptFont raises EAccessViolation in the script rather than
  // dereferencing a wrong type.
  if (!f) throw ScriptException("Access violation", "EAccessViolation");
  return *f;
}

void registerFont(vx::pascal::Engine& e) {
  e.addType("TFontStyle", "(fsBold, fsItalic, fsUnderline, fsStrikeOut)");
  e.addType("TFontStyles", "set of TFontStyle");
  auto& font = e.addClass("TFont", "TPersistent");
  // A script's own TFont has no onChange, so its edits stay in the object.
  font.method("constructor Create;", [](Call& k) { k.returnObject(new ScriptFont); });
  font.method("procedure Assign(Source: TPersistent);", [](Call& k) {
    // The source's look is copied out first. A nil or non-font source raises before the target
    // changes.
    FontSpec from = assignedFont(k.object(0));
    // Every setter edits through change, so a font handed out by a host object passes each edit on
    // to its owner.
    self(k).change([&](FontSpec& f) { f = from; });
  });
  font.property(
      "Name", "String", false, [](Call& k) { k.returnString(toScript(self(k).spec.name)); },
      [](Call& k) {
        QString name = fromScript(k.string(0));
        self(k).change([&](FontSpec& f) { f.name = name; });
      });
  font.property(
      "Size", "Integer", false, [](Call& k) { k.returnOrdinal(self(k).spec.size); },
      [](Call& k) { self(k).change([&](FontSpec& f) { f.size = int(k.ordinal(0)); }); });
  font.property(
      "Color", "TColor", false, [](Call& k) { k.returnOrdinal(self(k).spec.color); },
      [](Call& k) { self(k).change([&](FontSpec& f) { f.color = TColor(k.ordinal(0)); }); });
  font.property(
      "Style", "TFontStyles", false,
      [](Call& k) {
        vx::pascal::ScriptValue v;
        v.set = self(k).spec.style;
        k.returnValue(v);
      },
      [](Call& k) {
        // Only the four low bits, one per TFontStyle value, are kept; [fsBold, fsUnderline] gives
        // 0x05.
        uint8_t bits = uint8_t(k.value(0).set.to_ulong() & 0x0F);
        self(k).change([&](FontSpec& f) { f.style = bits; });
      });
}

}  // namespace

void registerGraphicsUnit(vx::pascal::Engine& e) {
  e.addType("TColor", "Integer");
  // Each colour is declared as its decimal number; clDefault shares clTeeColor's value.
  for (const auto& [name, value] : kColors) e.addConstant(name, "TColor", std::to_string(value));
  registerFont(e);
  e.addClass("TCanvas", "TPersistent");
  // Named by the extension library's image routines; no bitmap object is
  // made by scripts yet.
  e.addClass("TBitmap", "TPersistent");
}

}  // namespace vx::script
