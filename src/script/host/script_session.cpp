/*
 * Connects one engine to the script surfaces and stands as the RunView its ScriptRun drives:
 * editor calls go to the SessionView, output calls to the Output pane. The constructor builds a
 * proxy per surface, sets the shared units, then `declare` and `bind` as compile and execute
 * hooks. `bind` finds each fixed variable's object by name through `objectFor`. After each run,
 * `run` releases editor update holds and shows pending output. Command-button clicks fire OnClick
 * handlers on the program of the last run.
 */
#include "script/host/script_session.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

#include "rtl/strings.h"
#include "script/chart/chart_helper.h"
#include "script/chart/tchart.h"
#include "script/ext/ext_library.h"
#include "script/grid/grid_unit.h"
#include "script/host/calc_edit.h"
#include "script/host/code_editor_proxy.h"
#include "script/host/control_classes.h"
#include "script/host/fixed_variables.h"
#include "script/host/output_pane.h"
#include "script/host/script_units.h"
#include "script/host/session_ext_host.h"
#include "script/objects/qt_proxy.h"

namespace vx::script {

namespace {

// Fixed-variable names of the seven edit boxes, indexed by the same tag as `surfaces_.edit(tag)`.
constexpr const char* kEditVariables[7] = {"EditMain", "EditA", "EditB", "EditC",
                                           "EditD",    "EditE", "EditF"};
// Names that `objectFor` resolves to calculator fields, one per tag, checked before any widget
// proxy.
constexpr const char* kCalcVariables[7] = {"Main", "A", "B", "C", "D", "E", "F"};

}  // namespace

ScriptSession::ScriptSession(ScriptSessionContext context, SessionView& view)
    : context_(std::move(context)),
      view_(view),
      run_(engine_, *this, context_.programFolder) {
  buildProxies();
  // With no window yet, Self stands for the surfaces' hidden holder.
  setForm(nullptr);
  // The shared unit list is the only registration unit, so its types exist before `declare` adds
  // the extension library.
  run_.units.push_back(registerScriptUnits);
  run_.declare = [this](pascal::Engine& e) { declare(e); };
  run_.bind = [this](pascal::Engine& e) { bind(e); };
}

ScriptSession::~ScriptSession() = default;

void ScriptSession::setForm(QWidget* form) {
  form_ = form;
  // The window's own proxy, if it had one, goes first: one proxy per object.
  for (const char* name : {"Application", "Self"}) widgetProxies_.erase(name);
  widgetProxies_["Self"] = std::make_unique<QtProxy>(&this->form());
  widgetProxies_["Application"] = std::make_unique<QtProxy>(qApp);
}

QWidget& ScriptSession::form() const { return form_ ? *form_ : *surfaces_.holder(); }

void ScriptSession::attachCodeEditor(CodeEditorAccess* editor) { codeProxy_->attach(editor); }

void ScriptSession::setIdentifierFileWriter(std::function<void()> write) {
  run_.writeIdentifierFile = std::move(write);
}

void ScriptSession::setOutputListener(std::function<void(const QString& line)> listener) {
  surfaces_.output()->setLineListener(std::move(listener));
}

RunOutcome ScriptSession::run() {
  const RunOutcome outcome = run_.run();
  // A script stopped between BeginUpdate and EndUpdate must not leave the
  // editor held.
  if (pascal::LiveStrings* lines = codeProxy_->lines()) {
    rtl::Strings& s = lines->strings();
    while (s.updateCount() > 0) s.endUpdate();
  }
  surfaces_.output()->flush();
  return outcome;
}

void ScriptSession::buildProxies() {
  for (int tag = 0; tag < 7; ++tag)
    calcEdits_[tag] = std::make_unique<TCalcEdit>(
        [this, tag]() -> CalcField* { return context_.field ? context_.field(tag) : nullptr; });
  codeProxy_ = std::make_unique<TPSSynEdit>();
  extHost_ = std::make_unique<SessionExtHost>(*this);
  ChartHelper1_ = std::make_unique<TChartHelper>();
  ChartHelper1_->setChart(surfaces_.chart());
  gridProxy_ = std::make_unique<GridObject>(surfaces_.grid());

  // A later `add` under a name already stored replaces that proxy.
  const auto add = [this](const std::string& name, QWidget* w) {
    markComponent(w);
    widgetProxies_[name] = std::make_unique<QtProxy>(w);
  };
  add("Output", surfaces_.output());
  add("Memo", surfaces_.memo());
  add("Image", surfaces_.image());
  for (int tag = 0; tag < 7; ++tag) add(kEditVariables[tag], surfaces_.edit(tag));
  for (int page = 0; page < kPageCount; ++page) {
    QToolButton* b = surfaces_.pageButton(page);
    add(b->objectName().toStdString(), b);
  }
  for (const auto& [name, button] : surfaces_.commandButtons()) {
    add(name.toStdString(), button);
    // The proxy is read back from the map so the handler captures the very object stored under
    // this name.
    QtProxy* proxy = widgetProxies_[name.toStdString()].get();
    // Tied to the holder, the connection ends when the holder is deleted.
    QObject::connect(button, &QToolButton::clicked, surfaces_.holder(),
                     [this, proxy] { onCommandButtonClicked(*proxy); });
  }
}

pascal::Object* ScriptSession::objectFor(std::string_view name) {
  // Lookup order: calculator names, ScriptCode, Chart, Grid, then the widget proxies; an unknown
  // name gives nullptr.
  for (int tag = 0; tag < 7; ++tag)
    if (name == kCalcVariables[tag]) return calcEdits_[tag].get();
  if (name == "ScriptCode") return codeProxy_.get();
  if (name == "Chart") return ChartHelper1_.get();
  if (name == "Grid") return gridProxy_.get();
  auto it = widgetProxies_.find(name);
  return it == widgetProxies_.end() ? nullptr : it->second.get();
}

void ScriptSession::declare(pascal::Engine& e) {
  // The extension library is declared under this unit name; `setUnit({})` then puts the fixed
  // variables back in the default scope.
  e.setUnit("uExtFunctions");
  registerExtensionLibrary(e, *extHost_);
  e.setUnit({});
  declareFixedVariables(e);
}

void ScriptSession::bind(pascal::Engine& e) {
  // Handlers of an earlier run point into a program that is gone.
  QtProxy::resetAllEvents();
  bindFixedVariables(e, [this](std::string_view name) { return objectFor(name); });
}

// A script handler runs on the program of the last run; its failure is
// written like a run's.
void ScriptSession::onCommandButtonClicked(QtProxy& proxy) {
  std::vector<pascal::ScriptValue> args{pascal::ScriptValue::ofObject(&proxy)};
  OutputPane& output = *surfaces_.output();
  // `fire` returns false when the handler fails; the error then gets the same Output line a run
  // would write.
  if (!proxy.events().fire(engine_, "OnClick", args))
    output.addLine(runtimeErrorLine(engine_.runtimeError()));
  // No run is pumping messages here, so the line is shown at once if the pane is visible.
  output.flush();
}

void ScriptSession::clearOutput() { surfaces_.output()->clearLines(); }

void ScriptSession::addOutputLine(const std::string& line) { surfaces_.output()->addLine(line); }

// Flushing first lets lines collected so far appear while the pump repaints.
void ScriptSession::processEvents() {
  surfaces_.output()->flush();
  QApplication::processEvents();
}

}  // namespace vx::script
