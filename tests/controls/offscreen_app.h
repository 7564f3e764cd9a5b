// The one QApplication of a widget test executable. Created on first use
// with the offscreen platform, so the executable also runs where no display
// exists (test discovery runs it outside CTest's environment).
#pragma once

#include <QApplication>
#include <QByteArray>

inline QApplication& offscreenApp() {
  static int argc = 1;
  static char arg0[] = "vantrix_test";
  static char* argv[] = {arg0, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}
