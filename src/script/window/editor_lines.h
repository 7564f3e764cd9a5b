// ScriptCode.Lines: the code editor's text line by line, as the script's
// live TStrings stores it. A text that ends with a line break has no empty
// line after it (Count of "a" + CR LF is 1), and lines the script adds end
// with one, so an added empty line stays a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pascal/pascal.h"

class QsciScintilla;

namespace vx::script {

class EditorLines : public pascal::HostStrings {
 public:
  explicit EditorLines(QsciScintilla& editor) : editor_(editor) {}
  int count() const override;
  std::string get(int index) const override;
  void put(int index, std::string_view s) override;
  void insert(int index, std::string_view s) override;
  void remove(int index) override;
  void clear() override;
  // The whole change is one undo step, and the editor repaints once.
  void setUpdating(bool updating) override;

 private:
  // While an update runs, the lines live in `batch_` and reach the editor
  // in one replacement at its end: Scintilla's cost for each inserted line
  // grows with the document, so a hundred thousand single insertions would
  // take minutes.
  void beginBatch();
  void endBatch();
  std::optional<std::vector<std::string>> batch_;  // CP932
  bool batchChanged_ = false;

  long send(unsigned msg, unsigned long w = 0, long l = 0) const;
  void insertAt(long position, const std::string& utf8);
  int editorLines() const;
  long lineStart(int line) const;
  long lineEnd(int line) const;
  std::string eol() const;

  QsciScintilla& editor_;
};

}  // namespace vx::script
