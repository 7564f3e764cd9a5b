// The code editor's gutter: every visible line's number with leading zeros,
// in white "ＭＳ 明朝" digits, over a gradient from the start colour (a light
// blue while the editor has the focus, grey otherwise) to black, with a
// silver border at its right edge. QScintilla's margins take one flat
// colour, and its text margin loses lines when it redraws only part of the
// view; so the editor's margin 0 only keeps the room, and this widget,
// laid over it on the editor's viewport, paints the gutter whenever the
// editor updates its view.
#pragma once

#include <QFont>
#include <QList>
#include <QWidget>

class QsciScintilla;

namespace vx::script {

class ScriptGutter : public QWidget {
  Q_OBJECT
 public:
  explicit ScriptGutter(QsciScintilla& editor);

  void setDigitFont(const QFont& font);
  void setFocused(bool focused);
  // Fits the gutter to the line count and the viewport's height, and makes
  // margin 0 as wide.
  void refit();

  // A line number as painted: its text and its band in the viewport.
  struct Label {
    QString text;
    int top, height;
  };
  QList<Label> labels() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  int digits() const;

  QsciScintilla& editor_;
  QColor start_;
};

}  // namespace vx::script
