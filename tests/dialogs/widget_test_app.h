// What every widget test of these folders needs: one QApplication for the
// executable, and leak reports from the font library kept out of the way.
#pragma once

#include <QApplication>

// fontconfig keeps its caches for the life of the process by design; the
// leak checker would otherwise report them for every test that lays out text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace vx::testing {

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "vantrix_widget_test";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

}  // namespace vx::testing
