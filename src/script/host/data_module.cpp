/*
 * Keeps the process's one TdtmdMain in a function-local static pointer, which ensureDataModule
 * fills on demand and releaseDataModule empties.
 */
#include "script/host/data_module.h"

namespace vx::script {

namespace {

std::unique_ptr<TdtmdMain>& instance() {
  static std::unique_ptr<TdtmdMain> module;
  return module;
}

}  // namespace

TdtmdMain::TdtmdMain() { nvxN_.setPowerRightAssociative(false); }

TdtmdMain::~TdtmdMain() = default;

TdtmdMain* dtmdMain() { return instance().get(); }

TdtmdMain& ensureDataModule() {
  // The module is built only when the pointer is empty, so repeated calls return the same module.
  if (!instance()) instance() = std::make_unique<TdtmdMain>();
  return *instance();
}

void releaseDataModule() { instance().reset(); }

}  // namespace vx::script
