// TfrmDefault, the environment dialog ("環境設定"): the display settings of
// the current set field by field, the data folder and the muting. It edits a
// copy; the main window takes the copy on OK and, when the default box is
// ticked, resets the stored defaults afterwards.
#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>

#include "files/display_record.h"

class QCheckBox;
class QLineEdit;
class QTabBar;

namespace vx {

class TNValEditC;

struct EnvironmentSettings {
  files::DisplayBlock display;  // stored order A, Main, B, ..., F
  std::filesystem::path dataFolder;
  bool speechMuted = false;
};

class TfrmDefault : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDefault(const EnvironmentSettings& current, QWidget* parent = nullptr);

  // The edited copy (what OK stands for).
  const EnvironmentSettings& settings() const { return settings_; }
  // "この設定をデフォルト値にする" is ticked: after taking the settings the
  // window returns everything to the factory defaults and writes both
  // settings files.
  bool resetRequested() const;

  // Opens the folder browser: (parent, caption, start folder) -> the chosen
  // folder, empty when cancelled. Replaceable so the dialog can be driven
  // without a modal browser.
  std::function<QString(QWidget*, const QString&, const QString&)> browseFolder;

 signals:
  // "Vantrix を黙らせる" was ticked: the plea is to be spoken (muting only
  // takes effect on OK, so it is still heard).
  void quitTalkTicked();
  void helpRequested(const QString& topic);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void showRecord(int tab);
  files::DisplayRecord& currentRecord();
  void chooseFolder();

  EnvironmentSettings settings_;
  bool showingRecord_ = false;

  QTabBar* tbcBase_;
  QCheckBox* chbxComma_;
  TNValEditC* nvledcFixDecimal_;
  QLineEdit* edtDataPath_;
  QCheckBox* chbxQuitTalk_;
  QCheckBox* chbxSetDefault_;
};

}  // namespace vx
