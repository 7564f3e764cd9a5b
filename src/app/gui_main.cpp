#include "app/gui_main.h"

#include <QApplication>
#include <QFileInfo>

#include "app/window/face_names.h"
#include "app/window/main_window.h"

namespace vx {

int runWindow(int argc, char** argv, const char* file) {
  QApplication app(argc, argv);
  installFaceSubstitutions();
  TfrmVantrix window;
  window.show();
  window.activateWindow();
  if (file && QFileInfo(QString::fromLocal8Bit(file)).isFile())
    window.openDataFile(QString::fromLocal8Bit(file));
  return app.exec();
}

}  // namespace vx
