// The extension library's host for runs without a window (tests and
// `vantrix --run`): output lines go to a stream (stdout by default), every
// dialog answers as cancelled, no key is down, and the calculator is its own.
// It has no bitmaps: an image saver meets nil unless a subclass maps its own
// class, as the tests do.
#pragma once

#include <iosfwd>

#include "engine/calculator.h"
#include "script/ext/ext_host.h"

namespace vx::script {

class HeadlessExtHost : public ExtHost {
 public:
  explicit HeadlessExtHost(std::filesystem::path programFolder, std::ostream* out = nullptr);

  void writeLine(const std::string& text) override;
  std::optional<std::string> readLine(const std::string&) override { return std::nullopt; }
  void showMessage(const std::string& text) override;
  int messageDialog(const std::string& text, const std::string&, DialogType, unsigned) override;
  std::optional<std::string> selectFolder(const std::string&, const std::string&,
                                          const std::string&) override {
    return std::nullopt;
  }
  TNValEditExN& calculator() override { return calculator_; }
  bool isKeyDown(int) override { return false; }
  void setScreenCursor(int) override {}
  std::filesystem::path programFolder() override { return programFolder_; }
  void processEvents() override {}
  std::optional<RgbImage> bitmap(pascal::Object*) override { return std::nullopt; }

  // Messages the dialogs would have shown, in order (CP932).
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::filesystem::path programFolder_;
  std::ostream* out_;
  TNValEditExN calculator_;
  std::vector<std::string> messages_;
};

}  // namespace vx::script
