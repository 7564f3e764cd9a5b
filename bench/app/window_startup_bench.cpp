// Time from process start to the first painted main window, offscreen.
// Process start is read from /proc (clock ticks since boot), so the figure
// includes loading the program and its libraries.
#include <QApplication>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sys/resource.h>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/speech/espeak_synthesiser.h"
#include "app/speech/speech.h"
#include "app/window/face_names.h"
#include "app/window/main_window.h"

namespace {

constexpr double kGoalSeconds = 0.3;

// Seconds since boot at which this process started.
double processStartSeconds() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && rest >> field; ++i) {
  }
  return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double nowSinceBoot() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

// CPU time used by this process so far: on a busy machine the wall time
// mostly measures the wait for a core.
double cpuSeconds() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec +
         (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !done) {
      done = true;
      at = nowSinceBoot();
      cpu = cpuSeconds();
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, e);
  }
  bool done = false;
  double at = 0;
  double cpu = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const double mainAt = nowSinceBoot();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vx::installFaceSubstitutions();
  // Settings in a fresh folder (first start: the defaults are created), and
  // the synthesiser the real start-up creates: espeak-ng with its Japanese
  // voice on the sound device. Without a device it synthesises into memory,
  // which counts the greeting's synthesis too (the device plays it in the
  // background), so that figure is the slower of the two.
  QTemporaryDir home;
  using vx::speech::EspeakSynthesiser;
  std::unique_ptr<EspeakSynthesiser> synthesiser =
      EspeakSynthesiser::create(EspeakSynthesiser::Output::Device);
  const char* output = "sound device";
  if (!synthesiser) {
    synthesiser = EspeakSynthesiser::create(EspeakSynthesiser::Output::Buffer);
    output = "memory (no sound device)";
  }
  if (!synthesiser) {
    std::fprintf(stderr,
                 "bench_window_startup: espeak-ng or its Japanese voice cannot be loaded\n");
    return 1;
  }
  std::printf("# speech synthesised to %s\n", output);
  vx::TfrmVantrix window(home.path().toStdString(),
                         std::make_unique<vx::speech::Speech>(std::move(synthesiser)));
  FirstPaint probe;
  window.installEventFilter(&probe);
  window.show();
  app.exec();
  const double start = processStartSeconds();
  std::printf("start-up to first painted main window: %.3f s (from main: %.3f s)\n",
              probe.at - start, probe.at - mainAt);
  std::printf("CPU time to first paint: %.3f s\n", probe.cpu);
  std::printf("RATIO window_startup_vs_0.3s_goal %.2f\n", kGoalSeconds / (probe.at - start));
  return 0;
}
