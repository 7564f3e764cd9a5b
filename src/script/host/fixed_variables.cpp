/*
 * Builds, on first use, the ordered table of fixed script variables and their class names. The
 * same table is walked to declare each variable on the engine and to bind each one to a host
 * object. The window and calculator entries come first, then the page buttons numbered 1 to 10,
 * then Image and Grid, the page switch buttons, and finally the dialog, database, chart and memo
 * entries.
 */
#include "script/host/fixed_variables.h"

namespace vx::script {

namespace {

void addNumbered(std::vector<FixedVariable>& table, const std::string& prefix, const char* cls) {
  // Appends prefix1 through prefix10, for example btnGrid1 to btnGrid10, all of class cls.
  for (int i = 1; i <= 10; ++i) table.push_back({prefix + std::to_string(i), cls});
}

std::vector<FixedVariable> buildTable() {
  // clang-format off
  std::vector<FixedVariable> t = {
      {"Application", "TApplication"}, {"Self", "TForm"},       {"ScriptCode", "TPSSynEdit"},
      {"Output", "TMemo"},             {"EditMain", "TEdit"},   {"EditA", "TEdit"},
      {"EditB", "TEdit"},              {"EditC", "TEdit"},      {"EditD", "TEdit"},
      {"EditE", "TEdit"},              {"EditF", "TEdit"},      {"OpenDialog", "TOpenDialog"},
      {"SaveDialog", "TSaveDialog"},   {"Main", "TCalcEdit"},   {"A", "TCalcEdit"},
      {"B", "TCalcEdit"},              {"C", "TCalcEdit"},      {"D", "TCalcEdit"},
      {"E", "TCalcEdit"},              {"F", "TCalcEdit"},
  };
  // clang-format on
  for (const char* page : {"btnImage", "btnGrid", "btnChart", "btnMemo"})
    addNumbered(t, page, "TSpeedButton");
  t.push_back({"Image", "TImage"});
  t.push_back({"Grid", "TVrslGridEx"});
  for (const char* page :
       {"spBtnCode", "spBtnImage", "spBtnGrid", "spBtnChart", "spBtnMemo", "spBtnUser"})
    t.push_back({page, "TSpeedButton"});
  // clang-format off
  const std::vector<FixedVariable> rest = {
      {"PrintDialog", "TPrintDialog"}, {"PrinterSetupDialog", "TPrinterSetupDialog"},
      {"PageSetupDialog", "TPageSetupDialog"}, {"ibDB", "TIBDatabase"},
      {"ibTrans", "TIBTransaction"}, {"ibQuery", "TIBQuery"},
      {"ibTable", "TIBTable"}, {"Chart", "TChartHelper"},
      {"Memo", "TMemo"},
  };
  // clang-format on
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

}  // namespace

const std::vector<FixedVariable>& fixedVariables() {
  // Built on the first call and shared by declaring and binding, so both walk the same names in
  // the same order.
  static const std::vector<FixedVariable> table = buildTable();
  return table;
}

void declareFixedVariables(pascal::Engine& engine) {
  for (const FixedVariable& v : fixedVariables()) engine.addVariable(v.name, v.className);
}

void bindFixedVariables(pascal::Engine& engine,
                        const std::function<pascal::Object*(std::string_view name)>& objectFor) {
  // A name for which objectFor returns nullptr is skipped, with no bindObject call for it.
  for (const FixedVariable& v : fixedVariables())
    if (pascal::Object* o = objectFor(v.name)) engine.bindObject(v.name, o);
}

}  // namespace vx::script
