// The one QApplication of a widget test executable, as a global test
// environment: created before the first test with the offscreen platform
// (test discovery runs the executable outside CTest's environment) and
// destroyed after the last one, before Qt's own statics go away at exit.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

class OffscreenQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = new QApplication(argc_, argv_);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  int argc_ = 1;
  char arg0_[16] = "vantrix_test";
  char* argv_[2] = {arg0_, nullptr};
  QApplication* app_ = nullptr;
};

inline ::testing::Environment* const kOffscreenQt =
    ::testing::AddGlobalTestEnvironment(new OffscreenQtEnvironment);
