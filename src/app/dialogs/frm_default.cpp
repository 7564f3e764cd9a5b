/*
 * Runs the environment settings dialog on its own copy of the settings. A tab bar picks one
 * field's display record, and the comma and decimals controls write straight into that record,
 * while showingRecord_ keeps loads from echoing back. The folder comes from browseFolder, the mute
 * box is copied only at OK, and the default box is just reported by resetRequested.
 */
#include "app/dialogs/frm_default.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/nvaleditc.h"

namespace vx {
namespace {

// Tab captions in the order Main, A, ..., F: the tab index is the field's Tag.
const char* const kTabCaptions[files::kFieldCount] = {"Main", "  A", "  B", "  C",
                                                      "  D",  "  E", "  F"};

QString toQString(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

TfrmDefault::TfrmDefault(const EnvironmentSettings& current, QWidget* parent)
    : QDialog(parent), settings_(current) {
  setObjectName("frmDefault");
  setWindowTitle(QStringLiteral("環境設定"));
  // Defaults to the system folder picker; chooseFolder calls whatever this holds when the button
  // is clicked.
  browseFolder = [](QWidget* owner, const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, caption, start);
  };

  tbcBase_ = new QTabBar(this);
  tbcBase_->setObjectName("tbcBase");
  for (const char* caption : kTabCaptions) tbcBase_->addTab(QString::fromLatin1(caption));

  chbxComma_ = new QCheckBox(QStringLiteral("位取りカンマを付ける"), this);
  chbxComma_->setObjectName("chbxComma");
  nvledcFixDecimal_ = new TNValEditC(this);
  nvledcFixDecimal_->setObjectName("nvledcFixDecimal");
  // Two digits, no decimals, and zero shown as 0 rather than blank, so every whole count from -1
  // to 14 displays.
  nvledcFixDecimal_->setMaxDigits(2);
  nvledcFixDecimal_->setFixDecimal(0);
  nvledcFixDecimal_->setZeroDisplay(true);
  nvledcFixDecimal_->setFixedWidth(48);

  auto* page = new QGridLayout;
  page->addWidget(chbxComma_, 0, 0, 1, 3);
  page->addWidget(new QLabel(QStringLiteral("小数部桁数指定："), this), 1, 0);
  page->addWidget(nvledcFixDecimal_, 1, 1);
  page->addWidget(new QLabel(QStringLiteral("（-1～14の整数）"), this), 1, 2);
  page->addWidget(new QLabel(QStringLiteral("※ -1指定時は数値に依存"), this), 2, 0, 1, 3);

  edtDataPath_ = new QLineEdit(toQString(settings_.dataFolder), this);
  edtDataPath_->setObjectName("edtDataPath");
  // Filtered so that a double-click selects the whole path; see eventFilter.
  edtDataPath_->installEventFilter(this);
  auto* spdbtnFolder = new QToolButton(this);
  spdbtnFolder->setObjectName("spdbtnFolder");
  spdbtnFolder->setText(QStringLiteral("..."));
  spdbtnFolder->setToolTip(QStringLiteral("フォルダ参照..."));
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(edtDataPath_, 1);
  folderRow->addWidget(spdbtnFolder);

  chbxQuitTalk_ = new QCheckBox(QStringLiteral("Vantrix を黙らせる"), this);
  chbxQuitTalk_->setObjectName("chbxQuitTalk");
  chbxQuitTalk_->setChecked(settings_.speechMuted);
  chbxSetDefault_ = new QCheckBox(QStringLiteral("この設定をデフォルト値にする"), this);
  chbxSetDefault_->setObjectName("chbxSetDefault");

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName("btnOK");
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole)
      ->setObjectName("btnCancel");
  buttons->addButton(QStringLiteral("ヘルプ"), QDialogButtonBox::HelpRole)
      ->setObjectName("btnHelp");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tbcBase_);
  layout->addLayout(page);
  layout->addSpacing(8);
  layout->addWidget(new QLabel(QStringLiteral("Vantrix のデータを保管する場所"), this));
  layout->addLayout(folderRow);
  layout->addWidget(chbxQuitTalk_);
  layout->addWidget(chbxSetDefault_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(tbcBase_, &QTabBar::currentChanged, this, &TfrmDefault::showRecord);
  connect(chbxComma_, &QCheckBox::toggled, this, [this](bool on) {
    // Edits go into the record of the tab now shown, unless showRecord is filling the controls.
    if (!showingRecord_) currentRecord().putAComma = on;
  });
  // The box takes no decimals: its value is a whole number. The field clamps
  // it to -1..14 when the settings are applied.
  connect(nvledcFixDecimal_, &QLineEdit::textChanged, this, [this] {
    if (!showingRecord_)
      currentRecord().fixDecimal =
          static_cast<std::int32_t>(nvledcFixDecimal_->Value() / kFixed4Scale);
  });
  connect(spdbtnFolder, &QToolButton::clicked, this, &TfrmDefault::chooseFolder);
  connect(chbxQuitTalk_, &QCheckBox::toggled, this, [this](bool on) {
    // Only ticking emits the signal; unticking emits nothing, and settings_.speechMuted changes
    // only at OK.
    if (on) emit quitTalkTicked();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // Display records and the folder already went into settings_ as they changed; only the mute
    // box is copied here.
    settings_.speechMuted = chbxQuitTalk_->isChecked();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this,
          [this] { emit helpRequested(QStringLiteral("Vantrix_frmEnv")); });

  // The first addTab made tab 0 current before currentChanged was connected, so Main's record is
  // loaded by hand.
  tbcBase_->setCurrentIndex(0);
  showRecord(0);
}

bool TfrmDefault::resetRequested() const { return chbxSetDefault_->isChecked(); }

files::DisplayRecord& TfrmDefault::currentRecord() {
  // kStoredOrder maps a tab, which is the field's Tag, to the record's position in
  // settings_.display.
  return settings_.display[files::kStoredOrder[tbcBase_->currentIndex()]];
}

void TfrmDefault::showRecord(int tab) {
  // QTabBar reports -1 when no tab is current, and then there is no record to show.
  if (tab < 0) return;
  const files::DisplayRecord& r = settings_.display[files::kStoredOrder[tab]];
  // Without the flag, setChecked and setValue would fire the change handlers, which would write
  // the shown values back into the record.
  showingRecord_ = true;
  chbxComma_->setChecked(r.putAComma);
  // Scaled up as the change handler scales down: a fixDecimal of 2 shows as 2.
  nvledcFixDecimal_->setValue(static_cast<Fixed4>(r.fixDecimal) * kFixed4Scale);
  showingRecord_ = false;
}

void TfrmDefault::chooseFolder() {
  std::error_code ec;
  // The error_code form does not throw; a missing or unreadable folder leaves start empty.
  const QString start = std::filesystem::is_directory(settings_.dataFolder, ec)
                            ? toQString(settings_.dataFolder)
                            : QString();
  const QString chosen =
      browseFolder(this, QStringLiteral("データの格納先を指定して下さい↓"), start);
  if (chosen.isEmpty()) return;
  settings_.dataFolder = std::filesystem::path(chosen.toStdString());
  edtDataPath_->setText(chosen);
}

bool TfrmDefault::eventFilter(QObject* watched, QEvent* e) {
  if (watched == edtDataPath_ && e->type() == QEvent::MouseButtonDblClick) {
    edtDataPath_->selectAll();
    // Consumed so that the line edit's own double-click word selection does not run.
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

}  // namespace vx
