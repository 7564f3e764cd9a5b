// Statements on QJSEngine, with a watchdog for the time limit.
#include "script/ext/js_statement.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "script/ext/hash_catalog.h"

namespace vx::script {

namespace {

// Interrupts the engine when the limit passes before it is dismissed.
class Watchdog {
 public:
  // thread_ is declared last, so the mutex, the condition variable and both flags exist before the
  // thread starts using them.
  Watchdog(QJSEngine& js, std::chrono::milliseconds limit)
      : thread_([this, &js, limit] {
          std::unique_lock lock(m_);
          // The predicate makes a dismissal sent before the wait began still count. Timing out
          // without dismissal records the firing and interrupts the engine.
          if (!cv_.wait_for(lock, limit, [this] { return done_; })) {
            fired_ = true;
            js.setInterrupted(true);
          }
        }) {}
  // Sets done_ under the lock before notifying, then joins. Destroying a watchdog therefore never
  // leaves its thread running.
  ~Watchdog() {
    {
      std::lock_guard lock(m_);
      done_ = true;
    }
    cv_.notify_one();
    thread_.join();
  }
  bool fired() {
    std::lock_guard lock(m_);
    return fired_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false, fired_ = false;
  std::thread thread_;
};

QJSValue checked(QJSEngine& js, Watchdog& dog, const std::string& code) {
  QJSValue v = js.evaluate(QString::fromStdString(code));
  // Checked before isError, so an interrupted run reports the time limit rather than the error
  // value it leaves behind.
  if (dog.fired()) throw StatementError("JavaScript の実行が制限時間を超えたため中断しました。");
  if (v.isError()) throw StatementError("JavaScript のエラー: " + v.toString().toStdString());
  return v;
}

// Undefined and null are tested before the other kinds. Objects, arrays and strings all fall
// through to their string form.
StatementValue toVariant(const QJSValue& v) {
  if (v.isUndefined()) return std::monostate{};
  if (v.isNull()) return NullValue{};
  if (v.isBool()) return v.toBool();
  if (v.isNumber()) return v.toNumber();
  return v.toString().toStdString();
}

// QJSEngine needs an application object; a headless run that made none
// gets one that lives as long as the process.
void ensureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "vantrix";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
}

}  // namespace

StatementValue execStatement(const std::string& language, const std::string& statement,
                             const std::string& expression, std::chrono::milliseconds limit) {
  // An empty language counts as VBScript and so fails the check below. The accepted names are
  // compared case-insensitively.
  std::string lang = language.empty() ? "VBScript" : language;
  if (!sameName(lang, "JScript") && !sameName(lang, "JavaScript"))
    throw StatementError(
        lang + " のステートメントは実行できません。使える言語は JScript と JavaScript です。");
  ensureApplication();
  // A new engine per call, so nothing carries over between calls. The statement and the expression
  // share one engine and one watchdog, so the limit covers both together. For example, the
  // statement "var x = 2" with the expression "x * 3" gives the double 6.
  QJSEngine js;
  Watchdog dog(js, limit);
  // The statement's own value is discarded.
  checked(js, dog, statement);
  if (expression.empty()) return std::monostate{};
  return toVariant(checked(js, dog, expression));
}

}  // namespace vx::script
