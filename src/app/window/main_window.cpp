/*
 * Builds and runs the calculator's main window. It has a Main field and fields A to F, each a
 * TNValEditEx showing one field of the FieldNetwork the window owns, set in gradient rows beside
 * comment labels, and menus, a right-hand toolbar and a field popup menu all fire the window's
 * command slots. The constructor keeps an order: fields first, since the rows and popup reuse
 * them; commands before the menus and toolbar that hold them; and the network callbacks only once
 * the labels and popup they touch exist. Edit commands find their target through commandTarget,
 * which follows the focus or, while the menu bar has it, the network's current field. Window
 * events give the once-only start-up greeting, the close confirmation with the waited closing
 * phrase and the settings save, and the opening of a dropped file.
 */
#include "app/window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/frm_comment.h"
#include "files/file_error.h"
#include "app/help/context_help.h"
#include "app/help/help_browser.h"
#include "app/speech/speech.h"
#include "app/window/about_box.h"
#include "app/window/face_names.h"
#include "app/window/message_dialog.h"
#include "controls/formula_text.h"
#include "controls/nvaleditex.h"
#include "controls/varos_grad_ex.h"
#include "script/host/data_module.h"

// Resources of a static library are registered by name, outside any namespace.
static void registerIcons() { Q_INIT_RESOURCE(icons); }

namespace vx {

namespace {

constexpr int kWindowHeight = 450;
// Also the starting width: the window opens at its minimum size.
constexpr int kMinWindowWidth = 808;
constexpr int kToolButtonSize = 32;
// Help contexts of the fields: Main has a page of its own, A to F share one.
constexpr int kMainHelpContext = 10027;
constexpr int kLetterHelpContext = 10028;
// Longest path a dropped file may have.
constexpr int kMaxDroppedPath = 260;
const QColor kFieldColor = Qt::white;
// Also the colour a field takes while it has the entry; it is set on entered and undone on exited.
const QColor kEditColor(204, 204, 255);  // the editor's and the current field's background
const QColor kSilver(192, 192, 192);
const QColor kBrightGreen(0, 255, 0);

// Indexed by tag, Main first, for the captions of the comment commands.
constexpr const char* kWideLetters[kFieldCount] = {"Main", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ"};

// A black label for a field's comment; buildFields gives Main white text and the lettered fields
// bright green.
QLabel* makeCommentLabel(const QColor& fg, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, fg);
  l->setPalette(pal);
  l->setFont(face(kFacePGothic, 14));
  return l;
}

// A row's background: black at its top to silver at its bottom.
TVarosGradEx* rowStrip(QWidget* parent) {
  auto* strip = new TVarosGradEx(parent);
  strip->setGradDirection(TGradDirection::gdVertical);
  strip->setGradStartColor(Qt::black);
  strip->setGradEndColor(kSilver);
  return strip;
}

}  // namespace

TfrmVantrix::TfrmVantrix(std::filesystem::path programFolder,
                         std::unique_ptr<speech::Speech> speech, QWidget* parent)
    : QMainWindow(parent),
      network_(std::make_unique<FieldNetwork>()),
      programFolder_(std::move(programFolder)),
      speech_(std::move(speech)) {
  // Registers the icon resources before buildToolbar looks them up by their ":/icons/" paths.
  registerIcons();
  setObjectName(QStringLiteral("frmVantrix"));
  // Leaves out the maximise button.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Only the width can change: the height is fixed.
  setFixedHeight(kWindowHeight);
  setMinimumWidth(kMinWindowWidth);
  resize(kMinWindowWidth, kWindowHeight);
  // Drops are sorted out in dragEnterEvent and dropEvent.
  setAcceptDrops(true);

  buildFields();
  buildCommands();
  buildPopupMenu();
  setCentralWidget(buildRows());
  buildMenus();
  buildToolbar();

  network_->onCaptionChanged = [this] { refreshCaption(); };
  network_->onShowFormula = [this](const std::string& formula) {
    lblDispExp_->setText(formulaToQString(formula));
  };
  // While a field's expression editor is open the field has no popup menu; leaving the editor
  // gives the menu back.
  network_->onEditorModeChanged = [this](int tag, bool entering) {
    fields_[tag]->setPopupMenu(entering ? nullptr : pupmMenu_);
  };
  // Wired once all fields exist, since the handlers index fields_ by tag.
  for (TNValEditEx* f : fields_) wireField(*f);
  loadSettings();
  fields_[kMain]->setFocus();
  refreshCaption();
  // Centres the window on its screen's available area; with no screen it stays where it is.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

TfrmVantrix::~TfrmVantrix() {
  // Also called from closeEvent; here it also covers the window being destroyed without passing
  // through that path.
  help::HelpBrowser::quit();
  // The widgets go before the network whose fields they show.
  delete takeCentralWidget();
}

// ----- building ------------------------------------------------------------

void TfrmVantrix::buildFields() {
  const QFont fieldFont = face(kFacePMincho, 19);
  for (int tag = 0; tag < kFieldCount; ++tag) {
    // Each widget shows the network's field of the same tag, and wireField reads that Tag back.
    auto* f = new TNValEditEx(network_->field(tag));
    f->setObjectName(QString::fromStdString(FieldNetwork::componentName(tag)));
    f->setArrowNext(true);
    f->setColor(kFieldColor);
    f->setExpEditColor(kEditColor);
    f->setMinusColor(Qt::red);
    f->setFont(fieldFont);
    f->setToolTipDuration(3500);
    help::setHelpContext(f, tag == kMain ? kMainHelpContext : kLetterHelpContext);
    fields_[tag] = f;
    // Made without a parent: buildRows places each label in its row.
    comments_[tag] = makeCommentLabel(tag == kMain ? Qt::white : kBrightGreen, nullptr);
    comments_[tag]->setObjectName(tag == kMain
                                      ? QStringLiteral("lblCommentAns")
                                      : QStringLiteral("lblComment") + dialogs::fieldName(tag));
    // A double click on a comment edits it.
    comments_[tag]->installEventFilter(this);
  }
}

// Stacks the Main comment strip (22 px), the Main row, the six letter rows and a 26 px bottom
// strip; the Main row and each letter row get stretch 1, so they share what remains of the fixed
// height equally.
QWidget* TfrmVantrix::buildRows() {
  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  comments_[kMain]->setParent(central);
  comments_[kMain]->setFixedHeight(22);
  column->addWidget(comments_[kMain]);

  auto* mainRow = rowStrip(central);
  auto* mainLayout = new QHBoxLayout(mainRow);
  mainLayout->setContentsMargins(8, 6, 8, 6);
  fields_[kMain]->setParent(mainRow);
  mainLayout->addWidget(fields_[kMain]);
  column->addWidget(mainRow, 1);

  const QFont letterFont = face(kFacePGothic, 18);
  for (int tag = kFieldA; tag <= kFieldF; ++tag) {
    auto* row = rowStrip(central);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    auto* letter = new QLabel(dialogs::fieldName(tag) + ':', row);
    letter->setFont(letterFont);
    letter->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    letter->setFixedWidth(24);
    layout->addWidget(letter);
    fields_[tag]->setParent(row);
    layout->addWidget(fields_[tag], 1);
    comments_[tag]->setParent(row);
    comments_[tag]->setFixedWidth(220);
    // Takes the field's height as it stands now; the label does not follow later changes.
    comments_[tag]->setFixedHeight(fields_[tag]->height());
    layout->addWidget(comments_[tag]);
    column->addWidget(row, 1);
  }

  auto* bottom = rowStrip(central);
  bottom->setFixedHeight(26);
  auto* strip = new QHBoxLayout(bottom);
  strip->setContentsMargins(6, 2, 6, 2);
  auto* arrow = new QLabel(QStringLiteral("▼"), bottom);
  arrow->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  strip->addWidget(arrow);
  // Shows the formula the network sends through onShowFormula.
  lblDispExp_ = new QLabel(bottom);
  lblDispExp_->setObjectName(QStringLiteral("lblDispExp"));
  lblDispExp_->setFont(face(kFaceGothic, 14));
  lblDispExp_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  strip->addWidget(lblDispExp_, 1);
  // Double-clicking the version text opens the about box, through eventFilter.
  lblVantrix_ = new QLabel(QString::fromLatin1(kVersionText), bottom);
  lblVantrix_->setObjectName(QStringLiteral("lblVantrix"));
  lblVantrix_->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
  lblVantrix_->installEventFilter(this);
  strip->addWidget(lblVantrix_);
  column->addWidget(bottom);
  return central;
}

// Each command is an action owned by the window, with the given object name, that triggers the
// slot; available sets whether it starts enabled.
QAction* TfrmVantrix::command(const char* name, const QString& text, void (TfrmVantrix::*slot)(),
                              bool available) {
  auto* a = new QAction(text, this);
  a->setObjectName(QString::fromLatin1(name));
  connect(a, &QAction::triggered, this, slot);
  a->setEnabled(available);
  return a;
}

void TfrmVantrix::buildCommands() {
  // The Speak button follows the muting (loadSettings).
  mmNew_ = command("mmNew", QStringLiteral("新規(&N)"), &TfrmVantrix::onNew);
  mmOpen_ = command("mmOpen", QStringLiteral("開く(&O)..."), &TfrmVantrix::onOpen);
  mmSave_ = command("mmSave", QStringLiteral("上書き保存(&S)..."), &TfrmVantrix::onSave);
  mmSaveAs_ =
      command("mmSaveAs", QStringLiteral("名前を付けて保存(&N)..."), &TfrmVantrix::onSaveAs);
  mmQuit_ = command("mmQuit", QStringLiteral("終了(&X)"), &TfrmVantrix::onQuit);
  mmCut_ = command("mmCut", QStringLiteral("数式を切り取り(&T)"), &TfrmVantrix::onCutFormula);
  // Ctrl+X cuts the formula, but Ctrl+C copies the result, not the formula.
  mmCut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  mmCopyExp_ =
      command("mmCopyExp", QStringLiteral("数式をコピー(&C)"), &TfrmVantrix::onCopyFormula);
  mmCopyResult_ =
      command("mmCopyResult", QStringLiteral("結果をコピー(&R)"), &TfrmVantrix::onCopyResult);
  mmCopyResult_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  mmPaste_ = command("mmPaste", QStringLiteral("貼り付け(&P)"), &TfrmVantrix::onPaste);
  mmPaste_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  mmVLookup_ = command("mmVLookup", QStringLiteral("VLookupTableの設定(&V)..."),
                       &TfrmVantrix::onVLookupTable);
  mmDataList_ =
      command("mmDataList", QStringLiteral("DataListの設定(&D)..."), &TfrmVantrix::onDataList);
  mmConst_ = command("mmConst", QStringLiteral("定数の定義(&C)..."), &TfrmVantrix::onConstants);
  mmFx_ =
      command("mmFx", QStringLiteral("関数一覧を表示する(&F)..."), &TfrmVantrix::onFunctionList);
  mmScript_ =
      command("mmScript", QStringLiteral("スクリプトで計算する(&S)..."), &TfrmVantrix::onScript);
  for (int tag = 0; tag < kFieldCount; ++tag) {
    auto* a = new QAction(
        QString::fromUtf8(kWideLetters[tag]) + QStringLiteral(" のコメントを設定..."), this);
    a->setObjectName(QStringLiteral("mmComment") +
                     (tag == kMain ? QStringLiteral("Ans") : dialogs::fieldName(tag)));
    // The tag is captured by value, so each action opens the comment of its own field.
    connect(a, &QAction::triggered, this, [this, tag] { onComment(tag); });
    mmComments_[tag] = a;
  }
  mmEnv_ = command("mmEnv", QStringLiteral("環境設定(&E)..."), &TfrmVantrix::onEnvironment);
  mmHelp_ = command("mmHelp", QStringLiteral("ヘルプ(&C)..."), &TfrmVantrix::onHelp);
  mmAbout_ = command("mmAbout", QStringLiteral("バージョン情報(&V)..."), &TfrmVantrix::onAbout);
  // Toolbar-only commands.
  tlbtnReCalc_ = command("tlbtnReCalc", QStringLiteral("再計算"), &TfrmVantrix::onRecalculate);
  tlBtnSpeak_ =
      command("tlBtnSpeak", QStringLiteral("計算結果数値の読み上げ"), &TfrmVantrix::onSpeak);
}

// The menus hold the same actions as the toolbar, so disabling a command greys it out in both.
void TfrmVantrix::buildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
  file->addActions({mmNew_, mmOpen_, mmSave_, mmSaveAs_});
  file->addSeparator();
  file->addAction(mmQuit_);

  QMenu* edit = bar->addMenu(QStringLiteral("編集(&E)"));
  edit->addActions({mmCut_, mmCopyExp_, mmCopyResult_, mmPaste_});

  QMenu* options = bar->addMenu(QStringLiteral("オプション(&O)"));
  options->addActions({mmVLookup_, mmDataList_, mmConst_});
  options->addSeparator();
  options->addActions({mmFx_, mmScript_});
  options->addSeparator();
  for (QAction* a : mmComments_) options->addAction(a);
  options->addSeparator();
  options->addAction(mmEnv_);

  QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
  help->addActions({mmHelp_, mmAbout_});
}

void TfrmVantrix::buildToolbar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(24, 24));
  // Fixed on the right-hand side: it can be neither moved nor floated.
  addToolBar(Qt::RightToolBarArea, bar);
  struct Button {
    const char* name;  // empty: a separator
    QAction* action;
    QString hint;
    const char* icon;
  };
  // clang-format off
  const Button buttons[] = {
      {"tlbtnNew", mmNew_, QStringLiteral("新規作成"), "new"},
      {"tlbtnOpen", mmOpen_, QStringLiteral("データ呼出"), "open"},
      {"tlbtnSave", mmSave_, QStringLiteral("データの上書き保存"), "save"},
      {"", nullptr, {}, nullptr},
      {"tlbtnReCalc", tlbtnReCalc_, QStringLiteral("再計算"), "recalc"},
      {"", nullptr, {}, nullptr},
      {"tlbtnVLookup", mmVLookup_, QStringLiteral("VLookupTableの設定"), "vlookup"},
      {"tlbtnDataList", mmDataList_, QStringLiteral("DataList の設定"), "datalist"},
      {"tlbtnConst", mmConst_, QStringLiteral("定数の定義"), "const"},
      {"tlbtnFx", mmFx_, QStringLiteral("関数一覧表示"), "fx"},
      {"", nullptr, {}, nullptr},
      {"tlBtnScript", mmScript_,
       QStringLiteral("スクリプト画面表示（※[CTRL] + クリック で最大化起動）"), "script"},
      {"tlBtnSpeak", tlBtnSpeak_, QStringLiteral("計算結果数値の読み上げ"), "speak"},
      {"", nullptr, {}, nullptr},
      {"tlbtnHelp", mmHelp_, QStringLiteral("ヘルプ"), "help"},
      {"tlbtnQuit", mmQuit_, QStringLiteral("終了"), "quit"},
  };
  // clang-format on
  for (const Button& b : buttons) {
    // Separator rows are recognised by their null action; their empty name plays no part.
    if (!b.action) {
      bar->addSeparator();
      continue;
    }
    // The menu item and the button are one command; the button shows the
    // hint where the menu shows the caption.
    b.action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(b.icon))));
    // Setting the tooltip on the shared action gives the button the hint, while the menu keeps the
    // action's text.
    b.action->setToolTip(b.hint);
    bar->addAction(b.action);
    // The button Qt made for the action takes the table's object name and a 32 by 32 size.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(b.action))) {
      button->setObjectName(QString::fromLatin1(b.name));
      button->setFixedSize(kToolButtonSize, kToolButtonSize);
    }
  }
}

void TfrmVantrix::buildPopupMenu() {
  pupmMenu_ = new QMenu(this);
  pupmMenu_->setObjectName(QStringLiteral("pupmMenu"));
  // The popup's own items: same commands, no shortcuts, and captions of
  // their own for some.
  pupmMenu_->addAction(
      command("pmCut", QStringLiteral("数式を切り取り(&T)"), &TfrmVantrix::onCutFormula));
  pupmMenu_->addAction(
      command("pmCopyExp", QStringLiteral("数式をコピー(&C)"), &TfrmVantrix::onCopyFormula));
  pupmMenu_->addAction(
      command("pmCopyResult", QStringLiteral("結果をコピー(&R)"), &TfrmVantrix::onCopyResult));
  pupmMenu_->addAction(command("pmPaste", QStringLiteral("貼り付け(&P)"), &TfrmVantrix::onPaste));
  pupmMenu_->addSeparator();
  pupmMenu_->addAction(command("pmVLookup", QStringLiteral("VLookupTabelの設定(&V)..."),
                               &TfrmVantrix::onVLookupTable));
  pupmMenu_->addAction(
      command("pmDataList", QStringLiteral("DataListの設定(&D)..."), &TfrmVantrix::onDataList));
  pupmMenu_->addAction(
      command("pmConst", QStringLiteral("定数の定義(&S)..."), &TfrmVantrix::onConstants));
  pupmMenu_->addSeparator();
  pupmMenu_->addAction(
      command("pmFx", QStringLiteral("関数一覧を表示する(&F)..."), &TfrmVantrix::onFunctionList));
  // The fields already exist, because buildFields runs before this.
  for (TNValEditEx* f : fields_) f->setPopupMenu(pupmMenu_);
}

void TfrmVantrix::wireField(TNValEditEx& f) {
  const int tag = f.field().Tag;
  // Entering a field colours it and makes it the network's current field, the one commandTarget
  // falls back to.
  connect(&f, &TNValEditEx::entered, this, [this, tag] {
    fields_[tag]->setColor(kEditColor);
    network_->setCurrentField(tag);
  });
  connect(&f, &TNValEditEx::exited, this, [this, tag] { fields_[tag]->setColor(kFieldColor); });
  // Only Delete is handled, and key is left unchanged, so the field still processes the key
  // itself.
  f.OnKeyDown = [this, tag](TNValEditEx&, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Delete) return;
    // Marks the field being cleared before the queued recalculation runs.
    network_->setFieldBeingCleared(tag);
    // Posted: the field clears itself first, then the others follow.
    QMetaObject::invokeMethod(this, &TfrmVantrix::recalculateAfterDel, Qt::QueuedConnection);
  };
}

// ----- state ---------------------------------------------------------------

void TfrmVantrix::refreshCaption() { setWindowTitle(QString::fromStdString(network_->caption())); }

void TfrmVantrix::recalculateAfterDel() { network_->RecalculateAll(); }

// While a menu is open from the keyboard the menu bar holds the focus; the
// commands still act on the field it returns to, the current one.
QWidget* TfrmVantrix::commandTarget() const {
  // Example: Alt opens a menu while field B's expression editor is open; the focus is then the
  // menu bar and the current field is B, so the target is B's editor.
  QWidget* w = focusWidget();
  if (!qobject_cast<QMenuBar*>(w)) return w;
  TNValEditEx* f = fields_[network_->currentField()];
  return f->EditorMode() ? static_cast<QWidget*>(f->editor()) : f;
}

TNValEditEx* TfrmVantrix::activeField() const {
  auto* f = qobject_cast<TNValEditEx*>(commandTarget());
  // Null when the target is not a field, or when the field is in editor mode, where the editor
  // commands apply instead.
  return f && !f->EditorMode() ? f : nullptr;
}

TExpressionEdit* TfrmVantrix::activeEditor() const {
  return qobject_cast<TExpressionEdit*>(commandTarget());
}

// ----- commands ------------------------------------------------------------

void TfrmVantrix::onCutFormula() {
  // The expression editor takes the command when it is the target; a field acts only when it has a
  // formula.
  if (TExpressionEdit* e = activeEditor()) return e->cut();
  TNValEditEx* f = activeField();
  if (f && !f->Expression().isEmpty()) f->cutFormula();
}

void TfrmVantrix::onCopyFormula() {
  if (TExpressionEdit* e = activeEditor()) return e->copy();
  TNValEditEx* f = activeField();
  if (f && !f->Expression().isEmpty()) f->copyFormula();
}

void TfrmVantrix::onCopyResult() {
  if (TExpressionEdit* e = activeEditor()) return e->copy();
  TNValEditEx* f = activeField();
  // Copies the displayed value text, not the formula.
  if (f && !f->Expression().isEmpty()) QApplication::clipboard()->setText(f->ValueString());
}

void TfrmVantrix::onPaste() {
  // In an editor the paste goes through pasteFiltered; a field needs text on the clipboard and, if
  // it already has a formula, a confirmation.
  if (TExpressionEdit* e = activeEditor()) return e->pasteFiltered();
  TNValEditEx* f = activeField();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!f || !data || !data->hasText()) return;
  if (!f->Expression().isEmpty() &&
      !confirm(this, QStringLiteral("現在の数式と置き換えてもよろしいですか？"),
               QStringLiteral("確認")))
    return;
  f->pasteFormula();
}

void TfrmVantrix::onQuit() { close(); }

void TfrmVantrix::onRecalculate() { network_->RecalculateAll(); }

void TfrmVantrix::onAbout() {
  // Modal; the dialog lives only on this stack frame.
  AboutBox box(this);
  box.exec();
}

// ----- window events -------------------------------------------------------

bool TfrmVantrix::eventFilter(QObject* watched, QEvent* e) {
  // Only double clicks are handled; every other event goes to the base filter.
  if (e->type() != QEvent::MouseButtonDblClick) return QMainWindow::eventFilter(watched, e);
  if (watched == lblVantrix_) {
    onAbout();
    return true;
  }
  // Finds which comment label was clicked; its index is the field's tag.
  for (int tag = 0; tag < kFieldCount; ++tag) {
    if (watched != comments_[tag]) continue;
    onComment(tag);
    return true;
  }
  return QMainWindow::eventFilter(watched, e);
}

bool TfrmVantrix::event(QEvent* e) {
  // greeted_ keeps the start-up phrase to the first activation; later activations say nothing.
  if (e->type() == QEvent::WindowActivate && !greeted_) {
    greeted_ = true;
    speech_->say(speech::Phrase::Startup);
  }
  return QMainWindow::event(e);
}

void TfrmVantrix::closeEvent(QCloseEvent* e) {
  // Declining ignores the event, which leaves the window open; none of the shutdown below runs.
  if (network_->Modified() &&
      !confirm(this, QStringLiteral("保存されていませんが終了してもよろしいですか？"),
               QStringLiteral("終了確認"))) {
    e->ignore();
    return;
  }
  // Waits for the closing phrase, so it is heard before the window goes.
  speech_->say(speech::Phrase::Closing, speech::Wait::Yes);
  e->accept();
  // An open help window would otherwise keep the run going.
  help::HelpBrowser::quit();
  script::releaseDataModule();
  // The event is already accepted, so a failed save is reported but the window still closes.
  try {
    files::saveTextSettings(programFolder_, textSettings_);
  } catch (const files::FileError& err) {
    showError(QString::fromUtf8(err.what()));
  }
}

void TfrmVantrix::dragEnterEvent(QDragEnterEvent* e) {
  // Any drag with URLs is accepted here; dropEvent does the filtering.
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TfrmVantrix::dropEvent(QDropEvent* e) {
  const QList<QUrl> urls = e->mimeData()->urls();
  // Only the first URL counts, and it must be a local file; a path longer than kMaxDroppedPath is
  // refused without accepting the drop.
  if (urls.isEmpty() || !urls.first().isLocalFile()) return;
  const QString path = urls.first().toLocalFile();
  if (path.size() > kMaxDroppedPath) return;
  e->acceptProposedAction();
  // The file is opened only when mayLoadOverSet returns true.
  if (mayLoadOverSet()) openDataFile(path);
}

}  // namespace vx
