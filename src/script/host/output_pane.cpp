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
  if (pending_.isEmpty()) return;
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
  flush();
  if (!holdsLines_) return {};
  return toPlainText().split(QLatin1Char('\n'));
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
