// frmVantrix: the main window. Seven calculator fields over one field
// network, comment labels, the formula strip, the menus, the field popup
// menu and the toolbar of commands.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "files/display_record.h"
#include "files/text_settings.h"
#include "model/field_network.h"

class QLabel;
class QMenu;

namespace vx::speech {
class Speech;
}
namespace vx::dialogs {
enum class ListKind;
}
namespace vx::script {
class TfrmScript;
}

namespace vx {

class TNValEditEx;

class TfrmVantrix : public QMainWindow {
  Q_OBJECT
 public:
  // `programFolder` holds the settings files (read here, the text settings
  // written again on close); `speech` is the run's speech, which may have no
  // synthesiser.
  TfrmVantrix(std::filesystem::path programFolder, std::unique_ptr<speech::Speech> speech,
              QWidget* parent = nullptr);
  ~TfrmVantrix() override;

  FieldNetwork& network() { return *network_; }
  TNValEditEx& fieldWidget(int tag) { return *fields_.at(tag); }
  QLabel& commentLabel(int tag) { return *comments_.at(tag); }
  QLabel& lblDispExp() { return *lblDispExp_; }
  QMenu& pupmMenu() { return *pupmMenu_; }

  speech::Speech& speech() { return *speech_; }

  // The set's display settings (stored order), the data folder and the
  // text settings as they stand.
  const files::DisplayBlock& displaySettings() const { return displaySettings_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  const files::TextSettings& textSettings() const { return textSettings_; }

  // Loads a data file (without asking): the command-line argument, a
  // dropped file, the Open command. A failure is shown and leaves a clean
  // new set once the old one was cleared.
  void openDataFile(const QString& path);
  // The comment labels take the network's comments.
  void showComments();

  // Where Open and Save ask for a file: (folder to start in) and (path
  // proposed) give the chosen path, empty when cancelled. The defaults are
  // the file dialogs; tests put their answers here.
  std::function<QString(const QString& startFolder)> askOpenPath;
  std::function<QString(const QString& proposedPath)> askSavePath;

 public slots:
  // One slot per command. The commands of dialogs that do not exist yet
  // are disabled; wiring one means enabling its action and filling its slot.
  void onNew();
  void onOpen();
  void onSave();
  void onSaveAs();
  void onQuit();
  void onCutFormula();
  void onCopyFormula();
  void onCopyResult();
  void onPaste();
  void onVLookupTable();
  void onDataList();
  void onConstants();
  void onFunctionList();
  void onScript();
  void onComment(int tag);
  void onEnvironment();
  void onRecalculate();
  void onSpeak();
  void onHelp();
  void onAbout();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void buildFields();
  QWidget* buildRows();
  void buildCommands();
  void buildMenus();
  void buildToolbar();
  void buildPopupMenu();
  void wireField(TNValEditEx& f);
  void recalculateAfterDel();
  void loadSettings();
  void loadDisplayDefaults();
  void applyDisplaySettings();
  void clearAsNew();
  // True when there is nothing unsaved, or the user agrees to lose it.
  bool mayLoadOverSet();
  void saveTo(const QString& path);
  void editList(dialogs::ListKind kind);
  void setMuted(bool muted);
  // The script window's opening (main_window_script.cpp).
  void fillScriptWindow(script::TfrmScript& w, bool shiftHeld);
  void placeScriptWindow(script::TfrmScript& w, bool ctrlHeld);
  void takeScriptTexts(script::TfrmScript& w);
  void rememberScriptWindow(script::TfrmScript& w);
  QWidget* dialogOwner();
  void showError(const QString& message);
  void refreshCaption();
  QAction* command(const char* name, const QString& text, void (TfrmVantrix::*slot)(),
                   bool available = true);
  // The field whose display mode has the focus, or the editor that has it.
  TNValEditEx* activeField() const;
  class TExpressionEdit* activeEditor() const;
  QWidget* commandTarget() const;

  std::unique_ptr<FieldNetwork> network_;
  std::array<TNValEditEx*, kFieldCount> fields_{};
  std::array<QLabel*, kFieldCount> comments_{};
  QLabel* lblDispExp_ = nullptr;
  QLabel* lblVantrix_ = nullptr;
  QMenu* pupmMenu_ = nullptr;

  std::filesystem::path programFolder_;
  std::unique_ptr<speech::Speech> speech_;
  files::TextSettings textSettings_;
  files::DisplayBlock displaySettings_;
  std::filesystem::path dataFolder_;
  bool greeted_ = false;  // the start-up phrase is said on the first activation only
  bool nightPhraseSpoken_ = false;

  // The commands of the main menu and the toolbar.
  QAction *mmNew_, *mmOpen_, *mmSave_, *mmSaveAs_, *mmQuit_;
  QAction *mmCut_, *mmCopyExp_, *mmCopyResult_, *mmPaste_;
  QAction *mmVLookup_, *mmDataList_, *mmConst_, *mmFx_, *mmScript_, *mmEnv_;
  std::array<QAction*, kFieldCount> mmComments_{};
  QAction *mmHelp_, *mmAbout_, *tlbtnReCalc_, *tlBtnSpeak_;
};

}  // namespace vx
