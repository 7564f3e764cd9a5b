/*
 * Builds the fixed 320 by 240 about dialog. A TVrsiGradG background running from dark blue to
 * black covers it, and a vertical layout on that background stacks the program name, the version
 * text, a stretch and a default OK button that accepts the dialog.
 */
#include "app/window/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window/face_names.h"
#include "controls/vrsi_grad_g.h"

namespace vx {

namespace {

// Centred white text on a transparent background, so the gradient shows behind it.
QLabel* whiteLabel(const QString& text, const QFont& font, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet("color: white; background: transparent;");
  return l;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("バージョン情報"));
  setFixedSize(320, 240);
  auto* background = new TVrsiGradG(this);
  background->setGeometry(rect());
  background->setStartColor(QColor(0, 0, 160));
  background->setEndColor(Qt::black);

  auto* layout = new QVBoxLayout(background);
  layout->setContentsMargins(16, 24, 16, 16);
  layout->addWidget(whiteLabel(QStringLiteral("数式電卓"), face(kFacePMincho, 22), background));
  layout->addWidget(
      whiteLabel(QString::fromLatin1(kVersionText), face(kFacePMincho, 19), background));
  layout->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), background);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
}

}  // namespace vx
