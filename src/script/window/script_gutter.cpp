/*
 * Paints a line-number strip as a child widget laid over margin 0 of a QScintilla viewport. The
 * strip and that margin are given the same width, so the text begins to the right of the numbers.
 * refit recomputes the width from the digit count and the font; it reruns when the line count or
 * the font changes and, through the event filter, when the viewport is resized, while SCN_UPDATEUI
 * only repaints. paintEvent fills a gradient from a start colour set by focus to black, draws a
 * border, and right-aligns zero-padded numbers at the y positions Scintilla reports for the
 * visible lines.
 */
#include "script/window/script_gutter.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

namespace vx::script {

namespace {

const QColor kStartFocused(149, 149, 255);
const QColor kStartIdle(Qt::gray);
const QColor kBorder(192, 192, 192);  // silver
// Line numbers have at least this many digits, led by zeros.
constexpr int kMinDigits = 4;
// Room left of the digits and between them and the border.
constexpr int kLeftOffset = 12;
constexpr int kRightOffset = 4;

}  // namespace

ScriptGutter::ScriptGutter(QsciScintilla& editor)
    : QWidget(editor.viewport()), editor_(editor), start_(kStartIdle) {
  setObjectName(QStringLiteral("ScriptCodeGutter"));
  // Clicks reach the editor's margin, which selects lines.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // It paints all of itself: repainting it leaves the text view alone.
  setAttribute(Qt::WA_OpaquePaintEvent);
  editor.viewport()->installEventFilter(this);
  // Scrolling, typing and caret moves change the view; the gutter follows.
  connect(&editor, &QsciScintilla::SCN_UPDATEUI, this, [this] { update(); });
  connect(&editor, &QsciScintilla::linesChanged, this, &ScriptGutter::refit);
  refit();
}

void ScriptGutter::setDigitFont(const QFont& font) {
  setFont(font);
  refit();
}

void ScriptGutter::setFocused(bool focused) {
  start_ = focused ? kStartFocused : kStartIdle;
  update();
}

int ScriptGutter::digits() const {
  // 57 lines give 4 digits and 12345 lines give 5, so the width grows only past 9999 lines.
  return std::max(kMinDigits, static_cast<int>(QString::number(editor_.lines()).size()));
}

void ScriptGutter::refit() {
  // With 8-pixel digits the width is 12 + 32 + 4 + 1 = 49; the final pixel is the border column.
  const int width = kLeftOffset +
                    fontMetrics().horizontalAdvance(QString(digits(), QLatin1Char('0'))) +
                    kRightOffset + 1;
  editor_.setMarginWidth(0, width);
  // The height follows the viewport, which is why refit also runs on its resize.
  setGeometry(0, 0, width, editor_.viewport()->height());
  // raise keeps the strip above its sibling widgets in the viewport.
  raise();
  update();
}

bool ScriptGutter::eventFilter(QObject* watched, QEvent* e) {
  if (watched == editor_.viewport() && e->type() == QEvent::Resize) refit();
  return QWidget::eventFilter(watched, e);
}

QList<ScriptGutter::Label> ScriptGutter::labels() const {
  QList<Label> result;
  const auto send = [this](unsigned int message, unsigned long w = 0, long l = 0) {
    return static_cast<int>(editor_.SendScintilla(message, w, l));
  };
  const int first = send(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
  // The extra line covers a partly shown line at the bottom.
  const int shown = send(QsciScintilla::SCI_LINESONSCREEN) + 1;
  const int n = digits();
  for (int visible = first; visible < first + shown; ++visible) {
    const int line = send(QsciScintilla::SCI_DOCLINEFROMVISIBLE, visible);
    // The loop stops after the document's last line, so below it only the gradient shows.
    if (line >= editor_.lines()) break;
    const int top = send(QsciScintilla::SCI_POINTYFROMPOSITION, 0,
                         send(QsciScintilla::SCI_POSITIONFROMLINE, line));
    // Numbers are 1-based and zero-padded to n digits: line index 6 with n = 4 gives "0007".
    result.push_back({QStringLiteral("%1").arg(line + 1, n, 10, QLatin1Char('0')), top,
                      send(QsciScintilla::SCI_TEXTHEIGHT, line)});
  }
  return result;
}

void ScriptGutter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient gradient(0, 0, width(), 0);
  gradient.setColorAt(0, start_);
  gradient.setColorAt(1, Qt::black);
  p.fillRect(rect(), gradient);
  p.setPen(kBorder);
  p.drawLine(width() - 1, 0, width() - 1, height());
  p.setPen(Qt::white);
  // Labels end kRightOffset pixels short of the border column.
  const int right = width() - 1 - kRightOffset;
  for (const Label& l : labels())
    p.drawText(QRect(0, l.top, right, l.height), Qt::AlignRight | Qt::AlignVCenter, l.text);
}

}  // namespace vx::script
