// The basic types the platform's units assume, as Delphi's System, Windows
// and Types units declare them: typed pointers, handles, TPoint, TSize and
// TRect with Point, Rect and Bounds; and the conversion behind PChar.
#include <string>

#include "pascal/compiler.h"
#include "pascal/library.h"

namespace vx::pascal {

namespace {

ScriptValue integers(std::initializer_list<int64_t> values) {
  std::vector<ScriptValue> items;
  for (int64_t v : values) items.push_back(ScriptValue::ofOrdinal(v));
  return ScriptValue::ofItems(std::move(items));
}

}  // namespace

void registerBasicTypes(Compiler& c) {
  // clang-format off
  const std::pair<const char*, const char*> types[] = {
      {"PInteger", "^Integer"}, {"PCardinal", "^Cardinal"}, {"PByte", "^Byte"},
      {"PWord", "^Word"},       {"PDouble", "^Double"},     {"THandle", "LongWord"},
      {"HWND", "LongWord"},
      {"TPoint", "record X, Y: Longint; end"},
      {"TSize", "record cx, cy: Longint; end"},
      {"TRect", "record case Integer of"
                "  0: (Left, Top, Right, Bottom: Longint);"
                "  1: (TopLeft, BottomRight: TPoint);"
                "end"},
  };
  // clang-format on
  for (const auto& [name, text] : types) c.addType(name, text);
  c.addFunction("function Point(AX, AY: Integer): TPoint;", [](Call& k) {
    k.returnValue(integers({k.ordinal(0), k.ordinal(1)}));
  });
  c.addFunction("function Rect(ALeft, ATop, ARight, ABottom: Integer): TRect;", [](Call& k) {
    k.returnValue(integers({k.ordinal(0), k.ordinal(1), k.ordinal(2), k.ordinal(3)}));
  });
  c.addFunction("function Bounds(ALeft, ATop, AWidth, AHeight: Integer): TRect;", [](Call& k) {
    // The Longint fields wrap a sum beyond their range, as Delphi's do.
    int64_t left = k.ordinal(0), top = k.ordinal(1);
    k.returnValue(integers({left, top, left + k.ordinal(2), top + k.ordinal(3)}));
  });
  // A String converted to a PChar: what native code would read of it.
  c.addFunction("function __PCharOf(const S: String): String;", [](Call& k) {
    std::string s = k.string(0);
    k.returnString(s.substr(0, s.find('\0')));
  });
}

}  // namespace vx::pascal
