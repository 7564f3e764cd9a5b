// The main window's sets and settings: start-up settings, New, Open, dropped
// and command-line files, Save, Save as, and the environment dialog.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

#include "model/data_set.h"
#include "app/dialogs/frm_default.h"
#include "files/default_name.h"
#include "files/display_defaults.h"
#include "files/file_error.h"
#include "app/help/help_browser.h"
#include "app/speech/speech.h"
#include "app/window/main_window.h"
#include "app/window/message_dialog.h"

namespace vx {

namespace {

// The file dialog reads each filter's patterns from its parentheses, so the
// pattern is written once. "All files" is "*": "*.*" would leave out the
// names without a dot.
const QString kOpenFilter = QStringLiteral("Vantrix Data Files ( *.VDT );;すべてのファイル ( * )");
const QString kSaveFilter = QStringLiteral("Vantrix Data Files( *.VDT );;すべてのファイル ( * )");
const QString kDataFileSuffix = QStringLiteral("VDT");

QString toQString(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
std::filesystem::path toPath(const QString& s) { return std::filesystem::path(s.toStdString()); }

// The file dialog of Open and Save: it starts at `start` (a folder, or a file
// proposed in its folder) and asks nothing itself; the window confirms an
// overwrite with its own message.
QString askDataFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& start,
                    const QString& filter) {
  QFileDialog dialog(parent, QString(), start, filter);
  dialog.setAcceptMode(mode);
  // Open takes any name too, so that a missing file gets the window's message.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(kDataFileSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

void TfrmVantrix::loadSettings() {
  askOpenPath = [this](const QString& folder) {
    return askDataFile(dialogOwner(), QFileDialog::AcceptOpen, folder, kOpenFilter);
  };
  askSavePath = [this](const QString& proposed) {
    return askDataFile(dialogOwner(), QFileDialog::AcceptSave, proposed, kSaveFilter);
  };
  textSettings_ = files::loadTextSettings(programFolder_);
  for (int tag = 0; tag < kFieldCount; ++tag)
    network_->field(tag).setPowerRightAssociative(textSettings_.powerRightAssociative);
  setMuted(textSettings_.speechMuted);
  loadDisplayDefaults();
}

void TfrmVantrix::loadDisplayDefaults() {
  const files::DisplayDefaults defaults = files::loadDisplayDefaults(programFolder_);
  displaySettings_ = defaults.display;
  dataFolder_ = defaults.dataFolder;
  applyDisplaySettings();
}

void TfrmVantrix::applyDisplaySettings() {
  files::applyDisplaySettings(displaySettings_, *network_);
}

void TfrmVantrix::setMuted(bool muted) {
  textSettings_.speechMuted = muted;
  speech_->setMuted(muted);
  tlBtnSpeak_->setEnabled(!muted);
}

// The window the user works in: Save from the modal script window asks and
// answers over that window. Owned by the main window, a dialog would make
// the window manager raise the main window above the script window.
QWidget* TfrmVantrix::dialogOwner() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : this;
}

void TfrmVantrix::showError(const QString& message) {
  showCenteredMessage(dialogOwner(), message + QStringLiteral("\n\n"),
                      QStringLiteral("エラー発生！"), MessageKind::Warning, QMessageBox::Ok);
}

// ----- New, Open ------------------------------------------------------------

void TfrmVantrix::clearAsNew() {
  network_->clearAll();
  loadDisplayDefaults();
  showComments();
}

void TfrmVantrix::onNew() {
  if (network_->Modified() &&
      !confirm(this, QStringLiteral("編集中のデータは保存されていませんがクリアしますか？"),
               QStringLiteral("確認")))
    return;
  clearAsNew();
}

void TfrmVantrix::showComments() {
  for (int tag = 0; tag < kFieldCount; ++tag)
    comments_[tag]->setText(QString::fromStdString(network_->comments[tag]));
}

bool TfrmVantrix::mayLoadOverSet() {
  return !network_->Modified() ||
         confirm(this, QStringLiteral("保存されていませんがロードしてもよろしいですか？"),
                 QStringLiteral("確認"));
}

void TfrmVantrix::onOpen() {
  if (!mayLoadOverSet()) return;
  std::error_code ec;
  const bool haveDataFolder = std::filesystem::is_directory(dataFolder_, ec);
  const QString path = askOpenPath(toQString(haveDataFolder ? dataFolder_ : programFolder_));
  if (!path.isEmpty()) openDataFile(path);
}

void TfrmVantrix::openDataFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    showCenteredMessage(this, QString::fromUtf8(files::kMissingDataFileMessage),
                        QStringLiteral("エラー発生！"), MessageKind::Error);
    return;
  }
  try {
    files::openDataSet(toPath(path), *network_, displaySettings_, [this] { clearAsNew(); });
  } catch (const std::exception& e) {
    showError(QString::fromUtf8(e.what()));
  }
  showComments();
}

// ----- Save, Save as --------------------------------------------------------

void TfrmVantrix::onSave() {
  if (network_->dataFilePath().empty()) return onSaveAs();
  saveTo(QString::fromStdString(network_->dataFilePath()));
}

void TfrmVantrix::onSaveAs() {
  const std::string& current = network_->dataFilePath();
  const QString proposed = current.empty() ? toQString(files::nextDefaultDataFileName(dataFolder_))
                                           : QString::fromStdString(current);
  const QString path = askSavePath(proposed);
  if (path.isEmpty()) return;
  if (QFileInfo::exists(path) &&
      !confirm(dialogOwner(), path + QStringLiteral("\n\nに上書きしますか？"),
               QStringLiteral("確認")))
    return;
  saveTo(path);
}

void TfrmVantrix::saveTo(const QString& path) {
  try {
    files::saveDataSet(toPath(path), *network_, displaySettings_);
  } catch (const files::FileError& e) {
    showError(QString::fromUtf8(e.what()));
  }
}

// ----- environment dialog ---------------------------------------------------

void TfrmVantrix::onEnvironment() {
  TfrmDefault dialog({displaySettings_, dataFolder_, speech_->muted()}, this);
  connect(&dialog, &TfrmDefault::quitTalkTicked, this,
          [this] { speech_->say(speech::Phrase::MutePlea); });
  connect(&dialog, &TfrmDefault::helpRequested, this,
          [](const QString& topic) { help::HelpBrowser::open()->showTopic(topic); });
  if (dialog.exec() != QDialog::Accepted) return;
  // The choices hold for this set only; the stored defaults change only
  // through a reset.
  displaySettings_ = dialog.settings().display;
  dataFolder_ = dialog.settings().dataFolder;
  setMuted(dialog.settings().speechMuted);
  if (dialog.resetRequested()) {
    const files::DisplayDefaults factory = files::resetDisplayDefaults(programFolder_);
    displaySettings_ = factory.display;
    dataFolder_ = factory.dataFolder;
    try {
      files::saveTextSettings(programFolder_, textSettings_);
    } catch (const files::FileError& e) {
      showError(QString::fromUtf8(e.what()));
    }
  }
  applyDisplaySettings();
}

}  // namespace vx
