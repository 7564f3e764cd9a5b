#include "app/gui_main.h"

#include <QApplication>
#include <QFileInfo>

#include "files/program_folder.h"
#include "app/speech/speech.h"
#include "app/window/application_setup.h"
#include "app/window/main_window.h"

namespace vx {

int runWindow(int argc, char** argv, const std::optional<std::filesystem::path>& home,
              const char* file) {
  useJapaneseLocale();
  QApplication app(argc, argv);
  setUpApplication();
  // Speech first: the window greets with it and reads its muting into it.
  TfrmVantrix window(files::programFolder(home), speech::Speech::createForDevice());
  window.show();
  window.activateWindow();
  if (file && QFileInfo(QString::fromLocal8Bit(file)).isFile())
    window.openDataFile(QString::fromLocal8Bit(file));
  return app.exec();
}

}  // namespace vx
