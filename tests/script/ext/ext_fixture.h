// Runs scripts against the extension library on a headless host. Scripts
// hand it the engine's own streams and string lists; bitmaps come from a
// test class TBitmap, which this host maps to pixels. Joined(List) gives a
// list's lines each followed by "|".
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pascal/pascal.h"
#include "rtl/string_list.h"
#include "script/ext/ext_library.h"
#include "script/ext/headless_ext_host.h"
#include "text/sjis.h"

namespace vx::script::test {

struct TestBitmap : pascal::Object {
  RgbImage image;
};

class TestHost : public HeadlessExtHost {
 public:
  explicit TestHost(std::filesystem::path folder) : HeadlessExtHost(std::move(folder)) {}
  std::vector<std::string> output;
  std::vector<std::string> answers;  // what Readln returns, in turn
  int dialogAnswer = mrCancel;

  void writeLine(const std::string& text) override { output.push_back(text); }
  std::optional<std::string> readLine(const std::string&) override {
    if (answers.empty()) return std::nullopt;
    std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  int messageDialog(const std::string& text, const std::string& caption, DialogType type,
                    unsigned buttons) override {
    HeadlessExtHost::messageDialog(text, caption, type, buttons);
    lastCaption = caption;
    lastButtons = buttons;
    return dialogAnswer;
  }
  std::string lastCaption;
  unsigned lastButtons = 0;
  std::function<void()> onProcessEvents;
  void processEvents() override {
    if (onProcessEvents) onProcessEvents();
  }

  std::optional<RgbImage> bitmap(pascal::Object* o) override {
    auto* b = dynamic_cast<TestBitmap*>(o);
    if (!b) return std::nullopt;
    return b->image;
  }
};

inline std::filesystem::path freshFolder() {
  std::random_device rd;
  auto p = std::filesystem::temp_directory_path() / ("vx_ext_" + std::to_string(rd()));
  std::filesystem::create_directories(p);
  return p;
}

struct ExtScript {
  std::filesystem::path folder = freshFolder();
  TestHost host{folder};
  pascal::Engine engine;

  ExtScript() {
    engine.onCompile = [this](pascal::Engine& e) {
      registerExtensionPrerequisites(e);
      registerTestClasses(e);
      registerExtensionLibrary(e, host);
    };
  }
  ~ExtScript() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  static void registerTestClasses(pascal::Engine& e) {
    using pascal::Call;
    e.addFunction("function Joined(List: TStrings): String;", [](Call& k) {
      const rtl::Strings* list = k.stringList(0);
      std::string t;
      for (int i = 0; list && i < list->count(); ++i) t += list->get(i) + "|";
      k.returnString(t);
    });
    e.addClass("TBitmap", "TObject")
        .method("constructor Create(W, H: Integer; Color: Cardinal);", [](Call& k) {
          auto* b = new TestBitmap;
          b->image.width = int(k.ordinal(0));
          b->image.height = int(k.ordinal(1));
          b->image.pixels.assign(size_t(b->image.width * b->image.height), uint32_t(k.ordinal(2)));
          k.returnObject(b);
        });
  }

  // Runs a script written in UTF-8; returns the output lines (as UTF-8)
  // joined with '\n', the compiler message, or the run-time error.
  std::string run(const std::string& utf8Source) {
    host.output.clear();
    engine.setScriptText(sjis::fromUtf8(utf8Source));
    if (!engine.compile()) return "compile: " + sjis::toUtf8(engine.messages()[0].formatted());
    bool ok = engine.execute();
    std::string text;
    for (const std::string& l : host.output) text += sjis::toUtf8(l) + "\n";
    if (!ok) text += "error: " + sjis::toUtf8(engine.runtimeError().message);
    return text;
  }
};

}  // namespace vx::script::test
