/*
 * Owns the process's single data module in a function-local static, builds it on demand and frees
 * it on request; dtmdMain() reports nullptr until the first build and again after a release.
 */
#include "script/window/data_module.h"

#include "script/window/frm_wait.h"

namespace vx::script {

namespace {

std::unique_ptr<TdtmdMain>& instance() {
  static std::unique_ptr<TdtmdMain> module;
  return module;
}

}  // namespace

// Disabling right associativity makes powers group left to right.
TdtmdMain::TdtmdMain() { nvxN_.setPowerRightAssociative(false); }

TdtmdMain::~TdtmdMain() = default;

TdtmdMain* dtmdMain() { return instance().get(); }

TdtmdMain& ensureDataModule(QWidget* owner) {
  if (!instance()) {
    if (owner) TfrmWait::Show(owner, QString());
    // The wait window goes whether or not the module could be built.
    struct Release {
      bool shown;
      ~Release() {
        if (shown) TfrmWait::Release();
      }
    } release{owner != nullptr};
    instance() = std::make_unique<TdtmdMain>();
  }
  return *instance();
}

void releaseDataModule() { instance().reset(); }

}  // namespace vx::script
