// Runs scripts against the extension library on a headless host. Scripts
// make streams and lists from two test classes, TTestStream (a TStream) and
// TTestList (a TStrings), which this host maps to the library's views.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pascal/pascal.h"
#include "script/ext/ext_library.h"
#include "script/ext/headless_ext_host.h"
#include "text/sjis.h"

namespace vx::script::test {

struct TestStream : pascal::Object {
  MemoryStream data;
};
struct TestList : pascal::Object {
  std::vector<std::string> lines;
};
struct TestBitmap : pascal::Object {
  RgbImage image;
};

// Forwards to a stream owned elsewhere.
class StreamRef : public ByteStream {
 public:
  explicit StreamRef(ByteStream& s) : s_(s) {}
  int64_t size() const override { return s_.size(); }
  int64_t position() const override { return s_.position(); }
  void setPosition(int64_t pos) override { s_.setPosition(pos); }
  size_t read(void* b, size_t n) override { return s_.read(b, n); }
  void write(const void* b, size_t n) override { s_.write(b, n); }

 private:
  ByteStream& s_;
};

class ListRef : public LineList {
 public:
  explicit ListRef(std::vector<std::string>& l) : l_(l) {}
  void clear() override { l_.clear(); }
  void add(const std::string& line) override { l_.push_back(line); }

 private:
  std::vector<std::string>& l_;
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

  std::unique_ptr<ByteStream> stream(pascal::Object* o) override {
    auto* s = dynamic_cast<TestStream*>(o);
    return s ? std::make_unique<StreamRef>(s->data) : nullptr;
  }
  std::unique_ptr<LineList> lines(pascal::Object* o) override {
    auto* l = dynamic_cast<TestList*>(o);
    return l ? std::make_unique<ListRef>(l->lines) : nullptr;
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
    e.addClass("TTestStream", "TStream")
        .method("constructor Create(const S: String);",
                [](Call& k) {
                  auto* s = new TestStream;
                  s->data = MemoryStream(k.string(0));
                  k.returnObject(s);
                })
        .method("function Data: String;",
                [](Call& k) { k.returnString(static_cast<TestStream*>(k.self())->data.bytes()); })
        .method("procedure Rewind;",
                [](Call& k) { static_cast<TestStream*>(k.self())->data.setPosition(0); })
        .method("procedure MoveTo(P: Integer);",
                [](Call& k) { static_cast<TestStream*>(k.self())->data.setPosition(k.ordinal(0)); })
        .method("function Pos: Integer;", [](Call& k) {
          k.returnOrdinal(static_cast<TestStream*>(k.self())->data.position());
        });
    e.addClass("TTestList", "TStrings")
        .method("constructor Create;", [](Call& k) { k.returnObject(new TestList); })
        .method("function Text: String;",
                [](Call& k) {
                  std::string t;
                  for (const auto& l : static_cast<TestList*>(k.self())->lines) t += l + "|";
                  k.returnString(t);
                })
        .method("function Count: Integer;", [](Call& k) {
          k.returnOrdinal(int64_t(static_cast<TestList*>(k.self())->lines.size()));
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
