// TPSSynEdit: the script's handle on the code editor (the fixed variable
// ScriptCode). The editor itself is a widget; the proxy speaks to it through
// CodeEditorAccess, so the registration stays free of widgets.
#pragma once

#include <memory>
#include <string>

#include "pascal/pascal.h"

namespace vx::script {

// A caret position: 1-based byte column of the CP932 line, 1-based line.
struct BufferCoord {
  int ch = 1;
  int line = 1;
};

class CodeEditorAccess {
 public:
  virtual BufferCoord caret() const = 0;
  virtual void setCaret(BufferCoord at) = 0;
  virtual std::string lineText() const = 0;  // CP932
  virtual void setLineText(const std::string& text) = 0;
  virtual std::string wordAtCursor() const = 0;
  virtual std::string wordAtMouse() const = 0;
  virtual BufferCoord wordStart() const = 0;
  virtual BufferCoord wordEnd() const = 0;
  // Caret at `caret`, selection from `before` to `after`.
  virtual void setCaretAndSelection(BufferCoord caret, BufferCoord before, BufferCoord after) = 0;
  virtual void setSelWord() = 0;
  virtual void setFocus() = 0;
  virtual void clear() = 0;     // the whole text
  virtual void clearAll() = 0;  // the text and the undo history
  // The text line by line (Lines), for as long as the editor lives.
  virtual pascal::HostStrings& textLines() = 0;

 protected:
  ~CodeEditorAccess() = default;
};

class TPSSynEdit : public pascal::Object {
 public:
  explicit TPSSynEdit(CodeEditorAccess* editor = nullptr) { attach(editor); }
  void attach(CodeEditorAccess* editor);
  CodeEditorAccess* editor() const { return editor_; }
  // Lines as the script holds it: one object for as long as the editor is
  // attached. Nil without an editor.
  pascal::LiveStrings* lines() const { return lines_.get(); }

 private:
  CodeEditorAccess* editor_ = nullptr;
  std::unique_ptr<pascal::LiveStrings> lines_;
};

// Declares TBufferCoord and TPSSynEdit.
void declareCodeEditorProxy(pascal::Engine& engine);

}  // namespace vx::script
