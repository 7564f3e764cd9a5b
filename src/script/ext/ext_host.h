// What the extension function library needs from the program around it: the
// output pane, the input and message dialogs, the folder dialog, the
// calculator that evaluates formulas, key and cursor state, the program
// folder, and the pixels of the bitmaps scripts hand to the library (their
// streams and string lists are the engine's own, read through the call). The
// script window implements it over its widgets; HeadlessExtHost
// (headless_ext_host.h) serves tests and --run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "script/ext/rgb_image.h"

namespace vx {
class TNValEditExN;
}
namespace vx::pascal {
class Object;
}

namespace vx::script {

// Message dialog kinds and buttons, numbered as the script's TMsgDlgType and
// TMsgDlgBtn enumerations number them.
enum class DialogType { Warning, Error, Information, Confirmation, Custom };
enum DialogButton : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
  mbAll = 1u << 7,
  mbNoToAll = 1u << 8,
  mbYesToAll = 1u << 9,
  mbHelp = 1u << 10,
};
// Modal results as scripts compare them (mrNone 0, mrOk 1, mrCancel 2, ...).
enum ModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7
};

class ExtHost {
 public:
  virtual ~ExtHost() = default;

  // Output pane and dialogs. Texts are CP932 bytes. Headless: output goes
  // to stdout, and every dialog answers as if cancelled.
  virtual void writeLine(const std::string& text) = 0;
  virtual std::optional<std::string> readLine(
      const std::string& caption) = 0;  // nullopt: cancelled
  virtual void showMessage(const std::string& text) = 0;
  // The main window's centred message dialog; returns the modal result.
  virtual int messageDialog(const std::string& text, const std::string& caption, DialogType type,
                            unsigned buttons) = 0;
  // Folder dialogs: the chosen folder, or nullopt when cancelled.
  virtual std::optional<std::string> selectFolder(const std::string& caption,
                                                  const std::string& root,
                                                  const std::string& start) = 0;

  // The data module's non-visual calculator nvxN.
  virtual TNValEditExN& calculator() = 0;
  // True while the key with that Windows virtual-key code is held down.
  virtual bool isKeyDown(int virtualKey) = 0;
  virtual void setScreenCursor(int cursor) = 0;
  virtual std::filesystem::path programFolder() = 0;
  // Lets the window handle pending events during a long operation.
  virtual void processEvents() = 0;

  // The pixels of a TBitmap argument; nullopt when the object is nil or no
  // bitmap.
  virtual std::optional<RgbImage> bitmap(pascal::Object* object) = 0;
};

}  // namespace vx::script
