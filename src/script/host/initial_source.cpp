/*
 * Supplies the code editor's starting texts, each a list of lines joined with CR LF and headed by
 * a brace comment whose rules are 79 dashes. It also finds where the caret goes: after the first
 * line holding begin.
 */
#include "script/host/initial_source.h"

#include <QStringList>

namespace vx::script {

namespace {

const QString kRule = QString(79, QLatin1Char('-'));

}  // namespace

QString sampleSource() {
  // clang-format off
  const QStringList lines = {
      QStringLiteral("{") + kRule,
      QStringLiteral("   ・数式電卓部の各入力欄は、Main, A, B, C, D, E, F  という名前の"),
      QStringLiteral("     コンポーネントに相当します。"),
      QStringLiteral("       ※入力欄の数値は  A.Value      で読み書きできます。"),
      QStringLiteral("       ※入力欄の数式は  A.Expression で読み書きできます。"),
      QStringLiteral("       ※入力欄の数値文字列は、 A.ValueStr で取り出せます。（書き"),
      QStringLiteral("         込み不可）"),
      QStringLiteral("       ※数式の再計算は、A.DoReCalc のように記述して下さい。"),
      QString(),
      QStringLiteral("   ・左の各入力欄は、EditMain, EditA, EditB, EditC, EditD, EditE,"),
      QStringLiteral("     EditF という名前のコンポーネント( TEdit )に相当します。"),
      kRule + QStringLiteral("}"),
      QStringLiteral("program Sample; //<-- スクリプト名を適当にセットして下さい。"),
      QStringLiteral("begin"),
      QStringLiteral("  // ↓以下にスクリプトを記述して下さい。"),
      QString(),
      QStringLiteral("end."),
  };
  // clang-format on
  return lines.join(QStringLiteral("\r\n"));
}

QString templateSource() {
  // clang-format off
  const QStringList lines = {
      QStringLiteral("{") + kRule, kRule + QStringLiteral("}"), QStringLiteral("program VantrixScript;"),
      QStringLiteral("begin"),     QString(),                   QStringLiteral("end."),
  };
  // clang-format on
  return lines.join(QStringLiteral("\r\n"));
}

std::optional<CaretPlace> caretAfterBegin(const QString& source) {
  // Splitting on LF and chopping a trailing CR accepts both the CR LF text built above and plain
  // LF text.
  QStringList lines = source.split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  for (int i = 0; i + 1 < lines.size(); ++i) {
    // A substring test after lowering the case, so a line qualifies even when begin sits inside a
    // longer word or a comment.
    if (!lines[i].toLower().contains(QStringLiteral("begin"))) continue;
    const QString& next = lines[i + 1];
    int column = 0;
    while (column < next.size() && next[column].unicode() <= 32) ++column;
    return CaretPlace{i + 1, column == next.size() ? 0 : column};
  }
  return std::nullopt;
}

}  // namespace vx::script
