// The script environment of one script window: the objects behind the fixed
// variables, what is declared at each compile and bound at each run, and
// the script handlers of the command buttons.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "model/field_network.h"
#include "script/chart/chart_helper.h"
#include "script/chart/tchart.h"
#include "script/grid/grid_unit.h"
#include "script/host/fixed_variables.h"
#include "script/ext/ext_library.h"
#include "script/window/control_proxies.h"
#include "script/window/frm_script.h"
#include "script/window/output_pane.h"
#include "script/window/plugins.h"
#include "script/window/script_code_editor.h"
#include "script/window/window_ext_host.h"

namespace vx::script {

namespace {

constexpr const char* kEditVariables[7] = {"EditMain", "EditA", "EditB", "EditC",
                                           "EditD",    "EditE", "EditF"};
constexpr const char* kCalcVariables[7] = {"Main", "A", "B", "C", "D", "E", "F"};

}  // namespace

void TfrmScript::buildProxies() {
  for (int tag = 0; tag < 7; ++tag)
    calcEdits_[tag] = std::make_unique<TCalcEdit>(
        [this, tag]() -> CalcField* { return context_.field ? context_.field(tag) : nullptr; });
  codeProxy_ = std::make_unique<TPSSynEdit>(ScriptCode_);
  extHost_ = std::make_unique<WindowExtHost>(*this, *Output_, context_);
  ChartHelper1_ = std::make_unique<TChartHelper>();
  ChartHelper1_->setChart(Chart1_);
  gridProxy_ = std::make_unique<GridObject>(grdGrid_);

  const auto add = [this](std::string name, QWidget* w) {
    widgetProxies_[std::move(name)] = std::make_unique<WidgetProxy>(w);
  };
  add("Self", this);
  add("Output", Output_);
  add("Memo", mmMemo_);
  add("Image", imgImage_);
  for (int tag = 0; tag < 7; ++tag) add(kEditVariables[tag], edits_[tag]);
  for (QToolButton* b : pageButtons_) add(b->objectName().toStdString(), b);
  for (const auto& [name, button] : commandButtons_) {
    add(name.toStdString(), button);
    WidgetProxy* proxy = widgetProxies_[name.toStdString()].get();
    connect(button, &QToolButton::clicked, this, [this, proxy] { onScriptButtonClicked(*proxy); });
  }
  widgetProxies_["Application"] = std::make_unique<WidgetProxy>(this);
}

pascal::Object* TfrmScript::objectFor(std::string_view name) {
  for (int tag = 0; tag < 7; ++tag)
    if (name == kCalcVariables[tag]) return calcEdits_[tag].get();
  if (name == "ScriptCode") return codeProxy_.get();
  if (name == "Chart") return ChartHelper1_.get();
  if (name == "Grid") return gridProxy_.get();
  auto it = widgetProxies_.find(name);
  return it == widgetProxies_.end() ? nullptr : it->second.get();
}

void TfrmScript::declareEnvironment(pascal::Engine& e) {
  registerExtensionLibrary(e, *extHost_);
  declareFixedVariables(e);
}

void TfrmScript::bindEnvironment(pascal::Engine& e) {
  // Handlers of an earlier run point into a program that is gone.
  for (auto& [name, proxy] : widgetProxies_) proxy->onClick = {};
  bindFixedVariables(e, [this](std::string_view name) { return objectFor(name); });
}

// A script handler runs on the program of the last run; its failure is
// written like a run's.
void TfrmScript::onScriptButtonClicked(WidgetProxy& proxy) {
  if (!proxy.onClick) return;
  if (engine_.invoke(proxy.onClick, {}, &proxy)) return Output_->flush();
  Output_->addLine(runtimeErrorLine(engine_.runtimeError()));
  Output_->flush();
}

}  // namespace vx::script
