#include "script/window/editor_lines.h"

#include <Qsci/qsciscintilla.h>

#include "text/sjis.h"

namespace vx::script {

// The editor holds UTF-8 (setUtf8), so lines cross as bytes, without QString.
long EditorLines::send(unsigned msg, unsigned long w, long l) const {
  return editor_.SendScintilla(msg, w, l);
}

int EditorLines::editorLines() const {
  return static_cast<int>(send(QsciScintilla::SCI_GETLINECOUNT));
}

long EditorLines::lineStart(int line) const {
  return send(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

long EditorLines::lineEnd(int line) const {
  return send(QsciScintilla::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
}

std::string EditorLines::eol() const {
  switch (editor_.eolMode()) {
    case QsciScintilla::EolWindows: return "\r\n";
    case QsciScintilla::EolMac: return "\r";
    default: return "\n";
  }
}

int EditorLines::count() const {
  if (batch_) return static_cast<int>(batch_->size());
  const int n = editorLines();
  return lineStart(n - 1) == lineEnd(n - 1) ? n - 1 : n;
}

std::string EditorLines::get(int index) const {
  if (batch_) return (*batch_)[static_cast<size_t>(index)];
  const long start = lineStart(index);
  const long end = lineEnd(index);
  // Scintilla writes a terminating NUL after the range.
  std::string utf8(static_cast<size_t>(end - start) + 1, '\0');
  editor_.SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, start, end, utf8.data());
  utf8.pop_back();
  return sjis::fromUtf8(utf8);
}

void EditorLines::put(int index, std::string_view s) {
  if (batch_) {
    (*batch_)[static_cast<size_t>(index)] = s;
    batchChanged_ = true;
    return;
  }
  const std::string utf8 = sjis::toUtf8(s);
  send(QsciScintilla::SCI_SETTARGETRANGE, static_cast<unsigned long>(lineStart(index)),
       lineEnd(index));
  editor_.SendScintilla(QsciScintilla::SCI_REPLACETARGET, utf8.size(), utf8.c_str());
}

void EditorLines::insertAt(long position, const std::string& utf8) {
  editor_.SendScintilla(QsciScintilla::SCI_INSERTTEXT, static_cast<unsigned long>(position),
                        utf8.c_str());
}

void EditorLines::insert(int index, std::string_view s) {
  if (batch_) {
    batch_->emplace(batch_->begin() + index, s);
    batchChanged_ = true;
    return;
  }
  const std::string line = sjis::toUtf8(s) + eol();
  const int n = editorLines();
  if (index < n - 1 || lineStart(n - 1) == lineEnd(n - 1)) {
    insertAt(lineStart(index), line);
  } else {
    // After a last line that has no line break of its own.
    insertAt(lineEnd(n - 1), eol() + line);
  }
}

void EditorLines::remove(int index) {
  if (batch_) {
    batch_->erase(batch_->begin() + index);
    batchChanged_ = true;
    return;
  }
  const int n = editorLines();
  long start = lineStart(index);
  long end = index + 1 < n ? lineStart(index + 1) : lineEnd(index);
  // The last line has no line break to take with it: the one before goes.
  if (index + 1 == n && index > 0) start = lineEnd(index - 1);
  send(QsciScintilla::SCI_DELETERANGE, static_cast<unsigned long>(start), end - start);
}

void EditorLines::clear() {
  if (batch_) {
    batch_->clear();
    batchChanged_ = true;
    return;
  }
  editor_.clear();
}

void EditorLines::beginBatch() {
  std::vector<std::string> lines;
  const int n = count();
  lines.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) lines.push_back(get(i));
  batch_ = std::move(lines);
  batchChanged_ = false;
}

// Each line with its line break, as the script's added lines are written.
void EditorLines::endBatch() {
  std::vector<std::string> lines = std::move(*batch_);
  batch_.reset();
  if (!batchChanged_) return;
  const std::string br = eol();
  std::string text;
  for (const std::string& line : lines) text.append(line).append(br);
  const std::string utf8 = sjis::toUtf8(text);
  send(QsciScintilla::SCI_SETTARGETRANGE, 0, send(QsciScintilla::SCI_GETLENGTH));
  editor_.SendScintilla(QsciScintilla::SCI_REPLACETARGET, utf8.size(), utf8.c_str());
}

// The editor's own reactions to a change (the line numbers in the margin
// are renumbered on every line count change) wait for the end as well.
void EditorLines::setUpdating(bool updating) {
  if (updating) {
    send(QsciScintilla::SCI_BEGINUNDOACTION);
    editor_.setUpdatesEnabled(false);
    editor_.blockSignals(true);
    beginBatch();
  } else {
    endBatch();
    editor_.blockSignals(false);
    editor_.setUpdatesEnabled(true);
    send(QsciScintilla::SCI_ENDUNDOACTION);
    emit editor_.linesChanged();
    emit editor_.textChanged();
  }
}

}  // namespace vx::script
