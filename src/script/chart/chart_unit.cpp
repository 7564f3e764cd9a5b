// Registration of TChartHelper for scripts. Script strings are CP932; the
// helper speaks QString.
#include "script/chart/chart_unit.h"

#include <string>
#include <type_traits>

#include "script/chart/axis_range.h"
#include "script/chart/chart_helper.h"
#include "script/graphics/geometry.h"
#include "script/graphics/graphics_style.h"
#include "script/graphics/script_canvas.h"
#include "script/graphics/script_text.h"
#include "script/objects/checked_cast.h"
#include "script/objects/host_errors.h"

namespace vx::script {

namespace {

using vx::pascal::Call;
using vx::pascal::NativeRoutine;
using vx::pascal::ScriptValue;

// Converts script argument `i` to a QString; every string parameter below is read through it.
QString text(const Call& k, int i) { return fromScript(k.string(i)); }

TChartHelper& self(Call& k) { return hostSelf<TChartHelper>(k); }

// Every native routine passes through hostRoutine before it reaches the class builder, so the
// lambdas below only read arguments and call the helper.
class Registrar {
 public:
  explicit Registrar(vx::pascal::ClassBuilder& cls) : cls_(cls) {}
  void method(const char* declaration, NativeRoutine fn) {
    cls_.method(declaration, hostRoutine(std::move(fn)));
  }
  void property(const char* name, const char* type, NativeRoutine get, NativeRoutine set = {}) {
    // A property given no setter is registered read-only with an empty write routine, as
    // SeriesCount is below.
    bool readOnly = !set;
    cls_.property(name, type, readOnly, hostRoutine(std::move(get)),
                  readOnly ? NativeRoutine{} : hostRoutine(std::move(set)));
  }
  // A read-write property of one field of the chart's data.
  template <class Read, class Write>
  void field(const char* name, const char* type, Read read, Write write) {
    // Reads go through view() and get a const ChartState; writes go through edit() and get a
    // writable one. That is why the accessors below must work on both.
    property(
        name, type, [read](Call& k) { read(k, self(k).view()); },
        [write](Call& k) { write(k, self(k).edit()); });
  }
  // A Boolean or TColor field; `at` reaches it in a const or a writable
  // chart state.
  template <class Access>
  void ordinal(const char* name, const char* type, Access at) {
    field(
        name, type, [at](Call& k, const ChartState& s) { k.returnOrdinal(at(s)); },
        [at](Call& k, ChartState& s) {
          // The ordinal is cast to the field's own type, bool or TColor. For a Boolean, any
          // nonzero value is true.
          at(s) = std::remove_reference_t<decltype(at(s))>(k.ordinal(0));
        });
  }
  // An enumeration of `count` values; a value outside it is ignored.
  template <class Access>
  void enumeration(const char* name, const char* type, int count, Access at) {
    field(
        name, type, [at](Call& k, const ChartState& s) { k.returnOrdinal(int(at(s))); },
        [at, count](Call& k, ChartState& s) {
          int64_t v = k.ordinal(0);
          // The value is range-checked before the cast. With a count of 4, a script writing 7 or
          // -1 gets no error and the field keeps its old value.
          if (v >= 0 && v < count) at(s) = std::remove_reference_t<decltype(at(s))>(v);
        });
  }
  void font(const char* name, FontSlot slot) {
    // The getter returns the helper's own font object rather than a copy, so `Chart.TitleFont.Size
    // := 14` edits the chart. The setter copies the look of the assigned font, and a nil source
    // raises EConvertError.
    property(
        name, "TFont", [slot](Call& k) { k.returnObject(&self(k).font(slot)); },
        [slot](Call& k) { self(k).setFont(slot, assignedFont(k.object(0))); });
  }

 private:
  vx::pascal::ClassBuilder& cls_;
};

// TAxisData's fields, in their declared order.
enum AxisField {
  // Each value indexes the items of a TAxisData value. The record declared in registerTypes and
  // the item list in readAxis must keep this order.
  kAuto,
  kColor,
  kTitleFont,
  kTitle,
  kLabelsFont,
  kGridColor,
  kMaximum,
  kMinimum,
  kVisible
};

// Relies on the per-side title slots being consecutive in AxisSide order. Side 2, read by the
// AxisRight property, maps to AxisTitleTop + 2. labelsSlot works the same way from AxisLabelsTop.
FontSlot titleSlot(AxisSide side) { return FontSlot(int(FontSlot::AxisTitleTop) + int(side)); }
FontSlot labelsSlot(AxisSide side) { return FontSlot(int(FontSlot::AxisLabelsTop) + int(side)); }

ScriptValue readAxis(TChartHelper& h, AxisSide side) {
  const ChartAxis& a = h.view().axes[size_t(side)];
  // Maximum and Minimum are read from axisRange, not from a.maximum and a.minimum. A script may
  // therefore read back other numbers than it wrote.
  AxisRange range = axisRange(h.view(), side);
  return ScriptValue::ofItems({
      ScriptValue::ofOrdinal(a.automatic),
      ScriptValue::ofOrdinal(a.color),
      ScriptValue::ofObject(&h.font(titleSlot(side))),
      ScriptValue::ofString(toScript(a.title)),
      ScriptValue::ofObject(&h.font(labelsSlot(side))),
      ScriptValue::ofOrdinal(a.gridColor),
      ScriptValue::ofReal(range.maximum),
      ScriptValue::ofReal(range.minimum),
      ScriptValue::ofOrdinal(a.visible),
  });
}

// In the record's order; a font left nil keeps the axis' font.
void writeAxis(TChartHelper& h, AxisSide side, const ScriptValue& v) {
  // The value is indexed by AxisField without a size check, so it must carry all nine TAxisData
  // items.
  ChartAxis& a = h.edit().axes[size_t(side)];
  const auto& f = v.items;
  a.automatic = f[kAuto].ordinal != 0;
  a.color = TColor(f[kColor].ordinal);
  // A non-nil object that is no font makes assignedFont raise. By then AxisAuto and AxisColor are
  // already written, and the later fields are not.
  if (f[kTitleFont].object) a.titleFont = assignedFont(f[kTitleFont].object);
  a.title = fromScript(f[kTitle].string);
  if (f[kLabelsFont].object) a.labelsFont = assignedFont(f[kLabelsFont].object);
  a.gridColor = TColor(f[kGridColor].ordinal);
  a.maximum = double(f[kMaximum].real);
  a.minimum = double(f[kMinimum].real);
  a.visible = f[kVisible].ordinal != 0;
}

// Script enumeration ordinals reach the helper as plain integers: AddSeries passes
// int(k.ordinal(0)), and the legend properties cast to the model's enums. Their order here must
// therefore match the model's, e.g. stPie is 3.
void registerTypes(vx::pascal::Engine& e) {
  e.addType("TSeriesType", "( stLine, stBar, stHorizBar, stPie, stArea )");
  e.addType("TChartLegendAlignment", "( laLeft, laRight, laTop, laBottom )");
  e.addType(
      "TChartLegendTextStyle",
      "( ltsPlain, ltsLeftValue, ltsRightValue, ltsLeftPercent, ltsRightPercent, ltsXValue )");
  e.addType("TAxisData",
            "record AxisAuto : Boolean; AxisColor : TColor; TitleFont : TFont; Title : String; "
            "LabelsFont : TFont; GridColor : TColor; Maximum : Double; Minimum : Double; Visible : "
            "Boolean; end");
  // clTeeColor is declared with the host constant's number, so a script colour compares equal to
  // the value chartColor treats as "drawing side picks".
  e.addConstant("clTeeColor", "TColor", std::to_string(clTeeColor));
}

void registerSeriesMethods(Registrar& r) {
  r.method(
      "Function AddSeries( SeriesType : TSeriesType; SeriesName : String; SeriesColor : TColor) : "
      "Integer",
      [](Call& k) {
        k.returnOrdinal(self(k).addSeries(int(k.ordinal(0)), text(k, 1), TColor(k.ordinal(2))));
      });
  // DelSeries and RemoveSeries are two script names for one routine, as RemoveAllSeries and Clear
  // are below.
  auto remove = [](Call& k) { self(k).removeSeries(int(k.ordinal(0))); };
  r.method("Procedure DelSeries( Index : Integer)", remove);
  r.method("Procedure RemoveSeries( SeriesIdx : Integer)", remove);
  r.method("Function GetSeriesIndex( SeriesName : String) : Integer",
           [](Call& k) { k.returnOrdinal(self(k).getSeriesIndex(text(k, 0))); });
  r.method("Function SeriesAddXY( SeriesIdx : Integer; const AXValue, AYValue : Double) : Integer",
           [](Call& k) {
             k.returnOrdinal(
                 self(k).seriesAddXY(int(k.ordinal(0)), double(k.real(1)), double(k.real(2))));
           });
  r.method(
      "Function SeriesAddXYEx( SeriesIdx : Integer; const AXValue, AYValue : Double; const ALabel "
      ": String; "
      "AColor : TColor) : Integer",
      [](Call& k) {
        // The Ex form calls the same helper method as SeriesAddXY, adding a label and a point
        // colour.
        k.returnOrdinal(self(k).seriesAddXY(int(k.ordinal(0)), double(k.real(1)), double(k.real(2)),
                                            text(k, 3), TColor(k.ordinal(4))));
      });
  r.method(
      "Function SeriesAdd( SeriesIdx : Integer; const AValue : Double) : Integer",
      [](Call& k) { k.returnOrdinal(self(k).seriesAdd(int(k.ordinal(0)), double(k.real(1)))); });
  r.method(
      "Function SeriesAddEx( SeriesIdx : Integer; const AValue : Double; const ALabel : String; "
      "AColor : TColor) "
      ": Integer",
      [](Call& k) {
        k.returnOrdinal(self(k).seriesAdd(int(k.ordinal(0)), double(k.real(1)), text(k, 2),
                                          TColor(k.ordinal(3))));
      });
  r.method("Procedure SeriesDelValue( SeriesIdx : Integer; ValueIdx : Integer)",
           [](Call& k) { self(k).seriesDelValue(int(k.ordinal(0)), int(k.ordinal(1))); });
  auto clear = [](Call& k) { self(k).clear(); };
  r.method("Procedure RemoveAllSeries", clear);
  r.method("Procedure Clear", clear);
  r.method("Procedure SeriesClear( SeriesIdx : Integer)",
           [](Call& k) { self(k).seriesClear(int(k.ordinal(0))); });
  r.method("Procedure SeriesClearAll", [](Call& k) { self(k).seriesClearAll(); });
  r.method("Procedure SeriesFillSampleValues( SeriesIdx : Integer; NumValues : Integer)",
           [](Call& k) { self(k).seriesFillSampleValues(int(k.ordinal(0)), int(k.ordinal(1))); });
}

void registerOutputMethods(Registrar& r) {
  r.method("Procedure Print", [](Call& k) { self(k).print(PrintOrientation::Current); });
  r.method("Procedure PrintLandscape", [](Call& k) { self(k).print(PrintOrientation::Landscape); });
  r.method("Procedure PrintPortrait", [](Call& k) { self(k).print(PrintOrientation::Portrait); });
  r.method("Procedure PrintPartialCanvas( PrintCanvas : TCanvas; const PrinterRect : TRect)",
           [](Call& k) {
             pascal::Object* canvas = k.object(0);
             // A nil canvas reaches printPartial as a null pointer. Any other object goes through
             // checkedHost<ScriptCanvas> first.
             self(k).printPartial(canvas ? &checkedHost<ScriptCanvas>(canvas) : nullptr,
                                  rectOf(k.value(1)));
           });
  r.method("Procedure SaveToBitmapFile( const FileName : String)",
           [](Call& k) { self(k).saveToBitmapFile(text(k, 0)); });
  r.method("Procedure SaveToMetafileEnh( const FileName : String)",
           [](Call& k) { self(k).saveToMetafileEnh(text(k, 0)); });
}

void registerTextMethods(Registrar& r) {
  // Title and foot share textClear and textAdd, which are told the field by a pointer to member.
  r.method("Procedure TitleClear", [](Call& k) { self(k).textClear(&ChartState::title); });
  r.method("Procedure TitleAddText( txt : String)",
           [](Call& k) { self(k).textAdd(&ChartState::title, text(k, 0)); });
  r.method("Procedure FootClear", [](Call& k) { self(k).textClear(&ChartState::foot); });
  r.method("Procedure FootAddText( txt : String)",
           [](Call& k) { self(k).textAdd(&ChartState::foot, text(k, 0)); });
}

void registerProperties(Registrar& r) {
  // Each accessor is a generic lambda returning a reference, so the same lambda serves the const
  // getter and the writable setter.
  r.ordinal(
      "TitleVisible", "Boolean", [](auto& s) -> auto& { return s.title.visible; });
  r.ordinal(
      "FootVisible", "Boolean", [](auto& s) -> auto& { return s.foot.visible; });
  r.ordinal(
      "LegendVisible", "Boolean", [](auto& s) -> auto& { return s.legend.visible; });
  r.font("TitleFont", FontSlot::Title);
  r.font("FootFont", FontSlot::Foot);
  r.font("LegendFont", FontSlot::Legend);
  r.enumeration(
      "LegendAlignment", "TChartLegendAlignment", kLegendAlignmentCount,
      [](auto& s) -> auto& { return s.legend.alignment; });
  r.enumeration(
      "LegendTextStyle", "TChartLegendTextStyle", kLegendTextStyleCount,
      [](auto& s) -> auto& { return s.legend.textStyle; });
  r.property("SeriesCount", "Integer", [](Call& k) { k.returnOrdinal(self(k).seriesCount()); });
  // Index i becomes AxisSide(i), so this name order must match the model's axes array and the font
  // slot order.
  const char* axisNames[kAxisCount] = {"AxisTop", "AxisLeft", "AxisRight", "AxisBottom"};
  for (int i = 0; i < kAxisCount; ++i) {
    AxisSide side = AxisSide(i);
    // Each pair captures its side by value, so all four axis properties share readAxis and
    // writeAxis.
    r.property(
        axisNames[i], "TAxisData", [side](Call& k) { k.returnValue(readAxis(self(k), side)); },
        [side](Call& k) { writeAxis(self(k), side, k.value(0)); });
  }
  r.ordinal(
      "FrameColor", "TColor", [](auto& s) -> auto& { return s.frameColor; });
  r.ordinal(
      "FrameVisible", "Boolean", [](auto& s) -> auto& { return s.frameVisible; });
  r.ordinal(
      "Color", "TColor", [](auto& s) -> auto& { return s.color; });
  r.ordinal(
      "GradStartColor", "TColor", [](auto& s) -> auto& { return s.gradStartColor; });
  r.ordinal(
      "GradEndColor", "TColor", [](auto& s) -> auto& { return s.gradEndColor; });
  r.ordinal(
      "GradVisible", "Boolean", [](auto& s) -> auto& { return s.gradVisible; });
  r.ordinal(
      "View3D", "Boolean", [](auto& s) -> auto& { return s.view3D; });
}

}  // namespace

void registerChartUnit(vx::pascal::Engine& engine) {
  // The types and clTeeColor are declared before the class whose methods and properties name them.
  registerTypes(engine);
  Registrar r(engine.addClass("TChartHelper", "TComponent"));
  registerSeriesMethods(r);
  registerOutputMethods(r);
  registerTextMethods(r);
  registerProperties(r);
}

}  // namespace vx::script
