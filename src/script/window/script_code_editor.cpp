/*
 * Wraps a QScintilla editor that uses the Pascal lexer and translates between its character-based
 * positions and the 1-based CP932 byte columns and 1-based lines of CodeEditorAccess. Text handed
 * out is converted to CP932 by sjis::fromUtf8, and text taken in is converted back by
 * sjis::toUtf8. Setting the font size reruns applyColours, which rebuilds the font for every lexer
 * style and for the gutter's digits. The gutter is therefore created before the constructor's
 * first setFontSize call, and focus events switch its gradient.
 */
#include "script/window/script_code_editor.h"

#include <Qsci/qscilexerpascal.h>

#include <QTimer>

#include "script/window/script_gutter.h"

#include "text/sjis.h"

namespace vx::script {

namespace {

// Both conversions go through UTF-8 std::string, which is how the editor's QString text reaches
// the sjis helpers.
std::string toCp932(const QString& s) { return sjis::fromUtf8(s.toStdString()); }
QString fromCp932(const std::string& s) { return QString::fromStdString(sjis::toUtf8(s)); }

// The lexer's styles in the window's colours; everything on black.
struct StyleColour {
  int style;
  QColor colour;
};
// clang-format off
const StyleColour kStyleColours[] = {
    {QsciLexerPascal::Default, Qt::white},
    {QsciLexerPascal::Identifier, Qt::white},
    {QsciLexerPascal::Comment, QColor(0, 255, 128)},
    {QsciLexerPascal::CommentParenthesis, QColor(0, 255, 128)},
    {QsciLexerPascal::CommentLine, QColor(0, 255, 128)},
    {QsciLexerPascal::PreProcessor, QColor(0, 128, 255)},
    {QsciLexerPascal::PreProcessorParenthesis, QColor(0, 128, 255)},
    {QsciLexerPascal::Number, Qt::magenta},
    {QsciLexerPascal::HexNumber, Qt::red},
    {QsciLexerPascal::Keyword, QColor(255, 128, 64)},
    {QsciLexerPascal::SingleQuotedString, Qt::yellow},
    {QsciLexerPascal::UnclosedString, Qt::yellow},
    {QsciLexerPascal::Character, Qt::green},
    {QsciLexerPascal::Operator, QColor(210, 210, 255)},
    {QsciLexerPascal::Asm, QColor(128, 128, 0)},
};
// clang-format on

}  // namespace

ScriptCodeEditor::ScriptCodeEditor(QWidget* parent) : QsciScintilla(parent) {
  setObjectName(QStringLiteral("ScriptCode"));
  // UTF-8 storage makes Scintilla's raw positions UTF-8 byte offsets, which match neither
  // characters nor CP932 bytes; hence the index and byte conversions below.
  setUtf8(true);
  lexer_ = new QsciLexerPascal(this);
  setLexer(lexer_);
  // Margin 0 keeps the gutter's room; the gutter paints over it.
  setMarginType(0, QsciScintilla::SymbolMargin);
  setMarginsBackgroundColor(Qt::black);
  // The gutter must exist before setFontSize runs, because applyColours dereferences gutter_.
  gutter_ = new ScriptGutter(*this);
  setSelectionBackgroundColor(QColor(149, 149, 255));
  setSelectionForegroundColor(Qt::black);
  setCaretForegroundColor(Qt::white);
  setTabWidth(2);
  setIndentationsUseTabs(false);
  setTabIndents(true);
  setBackspaceUnindents(true);
  setAutoIndent(true);
  // A new line takes the indent of the line before it, whatever the
  // Pascal words in it.
  lexer_->setAutoIndentStyle(QsciScintilla::AiMaintain);
  setWrapMode(QsciScintilla::WrapNone);
  // Scripts travel in data files with CR LF line ends.
  setEolMode(QsciScintilla::EolWindows);
  // Alt+drag selects a column; the caret may stand past a line's end.
  SendScintilla(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 1);
  SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_RECTANGULARSELECTION | SCVS_USERACCESSIBLE);
  // This is the first call that applies the fonts and colours; before it, the lexer has none of
  // the window's styles.
  setFontSize(kMinFontSize);
}

void ScriptCodeEditor::setFontSize(int points) {
  // Out-of-range sizes are not clamped: 17 falls back to 9, not 16.
  fontSize_ = points < kMinFontSize || points > kMaxFontSize ? kMinFontSize : points;
  applyColours();
}

void ScriptCodeEditor::applyColours() {
  QFont font(QStringLiteral("ＭＳ ゴシック"), fontSize_);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  lexer_->setDefaultPaper(Qt::black);
  lexer_->setDefaultFont(font);
  // Every style number from 0 through Asm gets the black paper and the font, so styles with no
  // colour entry still match. The loop that follows sets foreground colours for the listed styles
  // only.
  for (int style = 0; style <= QsciLexerPascal::Asm; ++style) {
    lexer_->setPaper(Qt::black, style);
    lexer_->setFont(font, style);
  }
  for (const StyleColour& s : kStyleColours) lexer_->setColor(s.colour, s.style);
  // setDigitFont also refits the gutter, so its width follows the new size.
  gutter_->setDigitFont(QFont(QStringLiteral("ＭＳ 明朝"), fontSize_));
}

void ScriptCodeEditor::focusInEvent(QFocusEvent* e) {
  gutter_->setFocused(true);
  QsciScintilla::focusInEvent(e);
}

void ScriptCodeEditor::focusOutEvent(QFocusEvent* e) {
  gutter_->setFocused(false);
  QsciScintilla::focusOutEvent(e);
}

// A caret placed before the editor had its width (a reopened script's)
// scrolled the text sideways as if the view were a few pixels wide; once
// the view has its size, the text starts at its left edge again unless the
// caret needs it scrolled. Only the first showing: coming back to the
// Script page keeps the view as the user left it.
void ScriptCodeEditor::showEvent(QShowEvent* e) {
  QsciScintilla::showEvent(e);
  // std::exchange returns the old flag: false on the first showing, true on every showing after
  // it.
  if (std::exchange(shown_, true)) return;
  // The zero-delay timer runs once the pending events are handled, after the showing has given the
  // view its size.
  QTimer::singleShot(0, this, [this] {
    SendScintilla(SCI_SETXOFFSET, 0);
    ensureCursorVisible();
  });
}

std::vector<std::string> ScriptCodeEditor::cp932Lines() const {
  std::vector<std::string> result;
  // Splitting on LF and chopping a trailing CR handles CR LF ends. "a\r\nb\r\n" gives "a", "b" and
  // a final empty line.
  const QStringList all = text().split(QLatin1Char('\n'));
  result.reserve(static_cast<size_t>(all.size()));
  for (QString l : all) {
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    result.push_back(toCp932(l));
  }
  return result;
}

// QScintilla counts a line's characters; scripts count its CP932 bytes.
int ScriptCodeEditor::indexOfByte(int line, int column) const {
  // The line's text goes through CP932 so that the byte column can cut it.
  const std::string bytes = toCp932(text(line));
  // The 1-based column becomes a byte count clamped to the line. Column 1 takes no bytes, and a
  // column past the end takes the whole line.
  const std::string head =
      bytes.substr(0, static_cast<size_t>(std::clamp(column - 1, 0, int(bytes.size()))));
  // Decoding the cut bytes and counting code points gives the character index. Column 3 on a line
  // that starts with a two-byte character gives index 1.
  return static_cast<int>(fromCp932(head).toUcs4().size());
}

int ScriptCodeEditor::byteOfIndex(int line, int index) const {
  const QList<uint> chars = text(line).toUcs4();
  // mid takes the first `index` code points, or all of them when `index` is past the end. Their
  // CP932 length is the byte offset, so index 1 after a two-byte character gives 2, which callers
  // turn into column 3.
  const QList<uint> head = chars.mid(0, index);
  return static_cast<int>(
      toCp932(QString::fromUcs4(reinterpret_cast<const char32_t*>(head.data()), head.size()))
          .size());
}

void ScriptCodeEditor::moveCaretToByte(int line, int column) {
  // The 1-based line is clamped to the lines that exist: 0 gives the first line, too large a
  // number gives the last, and an empty editor still gives 0.
  const int l = std::clamp(line - 1, 0, std::max(lines() - 1, 0));
  setCursorPosition(l, indexOfByte(l, column));
  ensureCursorVisible();
}

BufferCoord ScriptCodeEditor::coordOfPosition(long position) const {
  int line = 0, index = 0;
  lineIndexFromPosition(static_cast<int>(position), &line, &index);
  // Both results are made 1-based, as CodeEditorAccess positions are.
  return {byteOfIndex(line, index) + 1, line + 1};
}

BufferCoord ScriptCodeEditor::caret() const {
  int line = 0, index = 0;
  getCursorPosition(&line, &index);
  return {byteOfIndex(line, index) + 1, line + 1};
}

void ScriptCodeEditor::setCaret(BufferCoord at) { moveCaretToByte(at.line, at.ch); }

std::string ScriptCodeEditor::lineText() const {
  int line = 0, index = 0;
  getCursorPosition(&line, &index);
  QString t = text(line);
  while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r'))) t.chop(1);
  return toCp932(t);
}

void ScriptCodeEditor::setLineText(const std::string& value) {
  int line = 0, index = 0;
  getCursorPosition(&line, &index);
  QString t = text(line);
  int end = static_cast<int>(t.size());
  while (end > 0 && (t[end - 1] == QLatin1Char('\n') || t[end - 1] == QLatin1Char('\r'))) --end;
  // Only the line's text is selected, measured in code points, so the replacement keeps the line
  // break.
  setSelection(line, 0, line, static_cast<int>(QString(t.left(end)).toUcs4().size()));
  replaceSelectedText(fromCp932(value));
}

std::string ScriptCodeEditor::wordAtCursor() const {
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  // With only word characters searched, a caret that is not on a word gives equal start and end,
  // and the result is an empty string.
  const long start = SendScintilla(SCI_WORDSTARTPOSITION, pos, true);
  const long end = SendScintilla(SCI_WORDENDPOSITION, pos, true);
  return toCp932(text(static_cast<int>(start), static_cast<int>(end)));
}

std::string ScriptCodeEditor::wordAtMouse() const {
  const QPoint at = mapFromGlobal(QCursor::pos());
  return toCp932(wordAtPoint(at));
}

BufferCoord ScriptCodeEditor::wordStart() const {
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  return coordOfPosition(SendScintilla(SCI_WORDSTARTPOSITION, pos, true));
}

BufferCoord ScriptCodeEditor::wordEnd() const {
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  return coordOfPosition(SendScintilla(SCI_WORDENDPOSITION, pos, true));
}

void ScriptCodeEditor::setCaretAndSelection(BufferCoord caretAt, BufferCoord before,
                                            BufferCoord after) {
  const auto pos = [this](BufferCoord c) {
    const int l = std::clamp(c.line - 1, 0, std::max(lines() - 1, 0));
    return positionFromLineIndex(l, indexOfByte(l, c.ch));
  };
  // When `before` is the same position as the caret, `after` becomes the anchor. With the caret at
  // 10, before at 10 and after at 15, the selection runs from 15 back to 10.
  const int anchor = pos(before) == pos(caretAt) ? pos(after) : pos(before);
  SendScintilla(SCI_SETSEL, anchor, pos(caretAt));
}

void ScriptCodeEditor::setSelWord() {
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  SendScintilla(SCI_SETSEL, SendScintilla(SCI_WORDSTARTPOSITION, pos, true),
                SendScintilla(SCI_WORDENDPOSITION, pos, true));
}

void ScriptCodeEditor::clearAll() {
  QsciScintilla::clear();
  // Unlike clear, clearAll also empties the undo history, so Undo cannot bring back the cleared
  // text.
  SendScintilla(SCI_EMPTYUNDOBUFFER);
}

}  // namespace vx::script
