#include "app/window/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/window/face_names.h"

namespace vx {
namespace {

// Japanese whatever the system's language, as the program's own texts are,
// so that standard buttons and the file and folder dialogs match them.
// qt_ja brings the catalogues of every Qt module.
bool installQtTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qt_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return QCoreApplication::installTranslator(translator);
  delete translator;
  return false;
}

}  // namespace

// Qt reads the system locale from the environment once, on first use; the
// C library reads the environment again when the application object is
// made, and then finds the user's own variables back.
void useJapaneseLocale() {
  const bool had = qEnvironmentVariableIsSet("LC_ALL");
  const QByteArray saved = qgetenv("LC_ALL");
  qputenv("LC_ALL", "ja_JP.UTF-8");
  (void)QLocale::system();
  if (had)
    qputenv("LC_ALL", saved);
  else
    qunsetenv("LC_ALL");
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

bool setUpApplication() {
  // The name the desktop shows for the program as a whole. Not the display
  // name: Qt would append that to every window caption.
  QApplication::setApplicationName(QStringLiteral("数式電卓 Vantrix"));
  installFaceSubstitutions();
  return installQtTranslations();
}

}  // namespace vx
