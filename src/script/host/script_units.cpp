#include "script/host/script_units.h"

#include "script/chart/chart_unit.h"
#include "script/graphics/graphics_unit.h"
#include "script/ext/ext_library.h"
#include "script/grid/grid_unit.h"
#include "script/host/calc_edit_unit.h"
#include "script/host/control_classes.h"

namespace vx::script {

// The designed order, by number:
//   1 DllPlugin  2 Classes  3 Controls  4 ComObj  5 uConst  6 uAPI
//   7 StdCtrls  8 Forms  9 DateUtils  10 DB  11 uMath  12 Dialogs
//   13 DateUtilsEx  14 CalcEdit  15 Printers  16 VrslGridEx  17 IBX
//   18 ChartHelper  19 Clipbrd  20 VarCmplx  21 RegExpr  22 MComplex
//   23 MMatrix  24-25 spreadsheet automation  26-27 CAD drawing files
//   28 FMTBcd  29 UBigIntsV3  30 Fractions
// The engine itself brings the Classes and DateUtils declarations.
const std::vector<ScriptUnit>& scriptUnits() {
  // clang-format off
  static const std::vector<ScriptUnit> list = {
      // TColor, TFont and TCanvas, which the controls and the chart and
      // grid units share: registered once, before any of them.
      {"PSImport_Graphics1", "Graphics", registerGraphicsUnit},
      // The window's own control classes stand where Controls, StdCtrls and
      // Forms go until those libraries are registered.
      {"PSImport_Controls1", "Controls", registerWindowControls},
      // The dialog and cursor types the extension library's declarations use.
      {"PSImport_Dialogs1", "Dialogs", registerExtensionPrerequisites},
      {"PSImport_CalcEdit1", "CalcEdit", registerCalcEditUnit},
      {"PSImport_VrslGridEx1", "VrslGridEx", registerGridUnit},
      {"PSImport_ChartHelper1", "ChartHelper", registerChartUnit},
  };
  // clang-format on
  return list;
}

void registerScriptUnits(pascal::Engine& engine) {
  for (const ScriptUnit& unit : scriptUnits()) {
    engine.setUnit(unit.unitName);
    unit.registerUnit(engine);
  }
  engine.setUnit({});
}

}  // namespace vx::script
