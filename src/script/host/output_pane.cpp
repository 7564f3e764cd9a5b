#include "script/host/output_pane.h"

#include <QTimer>

#include "script/host/output_lines.h"
#include "text/sjis.h"

namespace vx::script {

OutputPane::OutputPane(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("Output"));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(QStringLiteral("ＭＳ ゴシック"));
  font.setPixelSize(12);
  setFont(font);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::black);
  setPalette(p);
  setTextColour(Qt::yellow);
}

void OutputPane::addLine(const std::string& cp932) {
  for (const std::string& line : splitOutputLines(cp932)) {
    pending_.append(QString::fromStdString(sjis::toUtf8(line)));
    if (listener_) listener_(pending_.back());
  }
  if (!flushQueued_) {
    flushQueued_ = true;
    QTimer::singleShot(0, this, &OutputPane::flush);
  }
}

void OutputPane::clearLines() {
  pending_.clear();
  holdsLines_ = false;
  clear();
}

void OutputPane::flush() {
  flushQueued_ = false;
  // A pane nobody sees (a headless run, a page not shown) fills its
  // document when it shows: a hundred thousand lines laid out for no one
  // would cost more than the script that wrote them.
  if (pending_.isEmpty() || !isVisible()) return;
  const QString text = pending_.join(QLatin1Char('\n'));
  pending_.clear();
  // One empty line and no line look alike in the document; the flag tells.
  if (holdsLines_)
    appendPlainText(text);
  else
    setPlainText(text);
  holdsLines_ = true;
  moveCursor(QTextCursor::End);
}

QStringList OutputPane::lines() {
  QStringList all = holdsLines_ ? toPlainText().split(QLatin1Char('\n')) : QStringList();
  return all + pending_;
}

void OutputPane::showEvent(QShowEvent* e) {
  QPlainTextEdit::showEvent(e);
  flush();
}

void OutputPane::setTextColour(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::Text, c);
  setPalette(p);
}

void OutputPane::focusInEvent(QFocusEvent* e) {
  setTextColour(Qt::cyan);
  QPlainTextEdit::focusInEvent(e);
}

void OutputPane::focusOutEvent(QFocusEvent* e) {
  setTextColour(Qt::yellow);
  QPlainTextEdit::focusOutEvent(e);
}

}  // namespace vx::script
