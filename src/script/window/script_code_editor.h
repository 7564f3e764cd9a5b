// ScriptCode: the code editor of the Script page, QScintilla with the Pascal
// lexer in the window's colours. Scripts reach it through TPSSynEdit, whose
// positions are byte columns of the CP932 line; the editor converts.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <string>
#include <vector>

#include "script/host/code_editor_proxy.h"
#include "script/window/editor_lines.h"

class QsciLexerPascal;

namespace vx::script {
class ScriptGutter;
}

namespace vx::script {

inline constexpr int kMinFontSize = 9;
inline constexpr int kMaxFontSize = 16;

class ScriptCodeEditor : public QsciScintilla, public CodeEditorAccess {
  Q_OBJECT
 public:
  explicit ScriptCodeEditor(QWidget* parent = nullptr);

  ScriptGutter& gutter() { return *gutter_; }

  // Sizes outside 9 to 16 points give 9.
  void setFontSize(int points);
  int fontSize() const { return fontSize_; }

  // The lines as the engine reads them (CP932).
  std::vector<std::string> cp932Lines() const;
  // Caret on `line` at CP932 byte `column` (both 1-based).
  void moveCaretToByte(int line, int column);

  // CodeEditorAccess
  BufferCoord caret() const override;
  void setCaret(BufferCoord at) override;
  std::string lineText() const override;
  void setLineText(const std::string& text) override;
  std::string wordAtCursor() const override;
  std::string wordAtMouse() const override;
  BufferCoord wordStart() const override;
  BufferCoord wordEnd() const override;
  void setCaretAndSelection(BufferCoord caret, BufferCoord before, BufferCoord after) override;
  void setSelWord() override;
  void setFocus() override { QsciScintilla::setFocus(); }
  void clear() override { QsciScintilla::clear(); }
  void clearAll() override;
  pascal::HostStrings& textLines() override { return lines_; }

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void applyColours();
  int indexOfByte(int line, int column) const;
  int byteOfIndex(int line, int index) const;
  BufferCoord coordOfPosition(long position) const;

  QsciLexerPascal* lexer_ = nullptr;
  ScriptGutter* gutter_ = nullptr;
  int fontSize_ = kMinFontSize;
  bool shown_ = false;
  EditorLines lines_{*this};
};

}  // namespace vx::script
