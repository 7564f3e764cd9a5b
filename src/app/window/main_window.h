// frmVantrix: the main window. Seven calculator fields over one field
// network, comment labels, the formula strip, the menus, the field popup
// menu and the toolbar of commands.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "app/network/field_network.h"

class QLabel;
class QMenu;

namespace vx {

class TNValEditEx;

class TfrmVantrix : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmVantrix(QWidget* parent = nullptr);
  ~TfrmVantrix() override;

  FieldNetwork& network() { return *network_; }
  TNValEditEx& fieldWidget(int tag) { return *fields_.at(tag); }
  QLabel& commentLabel(int tag) { return *comments_.at(tag); }
  QLabel& lblDispExp() { return *lblDispExp_; }
  QMenu& pupmMenu() { return *pupmMenu_; }

  // Reads a data file into the network; installed by the data file module.
  // Until one is installed, Open, Save and dropped files are unavailable.
  using DataFileReader = std::function<void(FieldNetwork&, const QString& path)>;
  void setDataFileReader(DataFileReader reader);
  // Loads a data file (without asking): the command-line argument, a
  // dropped file, the Open command.
  void openDataFile(const QString& path);
  // The comment labels take the network's comments.
  void showComments();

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
  void refreshCaption();
  QAction* command(const char* name, const QString& text, void (TfrmVantrix::*slot)(),
                   bool available = true);
  // The field whose display mode has the focus, or the editor that has it.
  TNValEditEx* activeField() const;
  class TExpressionEdit* activeEditor() const;

  std::unique_ptr<FieldNetwork> network_;
  std::array<TNValEditEx*, kFieldCount> fields_{};
  std::array<QLabel*, kFieldCount> comments_{};
  QLabel* lblDispExp_ = nullptr;
  QLabel* lblVantrix_ = nullptr;
  QMenu* pupmMenu_ = nullptr;
  DataFileReader readDataFile_;

  // The commands of the main menu and the toolbar.
  QAction *mmNew_, *mmOpen_, *mmSave_, *mmSaveAs_, *mmQuit_;
  QAction *mmCut_, *mmCopyExp_, *mmCopyResult_, *mmPaste_;
  QAction *mmVLookup_, *mmDataList_, *mmConst_, *mmFx_, *mmScript_, *mmEnv_;
  std::array<QAction*, kFieldCount> mmComments_{};
  QAction *mmHelp_, *mmAbout_, *tlbtnReCalc_, *tlBtnSpeak_;
};

}  // namespace vx
