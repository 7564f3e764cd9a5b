// Function list dialog.
#include "app/dialogs/frm_fx.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/help/function_descriptions.h"
#include "app/help/function_tree.h"
#include "app/help/help_browser.h"

namespace vx::dialogs {
namespace {

// The view is passed with its size because a string_view need not end in a terminator, so
// conversion must not stop at or read past one.
QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The table keeps CR LF line breaks; the memo wants plain line feeds.
QString memoText(std::string_view text) {
  return fromView(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Only function nodes (the leaves under a category) have a description.
bool isFunctionNode(const QTreeWidgetItem* item) {
  // The tree has three levels: the root at level 0, categories at level 1 and function names at
  // level 2. Only a level-2 item has a grandparent. A null item, which comes when the current item
  // is cleared, gives false.
  return item && item->parent() && item->parent()->parent();
}

constexpr int kSampleFontPointSize = 12;

}  // namespace

TfrmFx::TfrmFx(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("関数一覧"));
  trvFx = new QTreeWidget(this);
  trvFx->setObjectName(QStringLiteral("trvFx"));
  trvFx->setHeaderHidden(true);
  trvFx->setEditTriggers(QAbstractItemView::NoEditTriggers);
  memoHelp = new QPlainTextEdit(this);
  memoHelp->setObjectName(QStringLiteral("memoHelp"));
  memoHelp->setReadOnly(true);
  memoHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
  memoHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edtSample = new QLineEdit(this);
  edtSample->setObjectName(QStringLiteral("edtSample"));
  QFont sampleFont = edtSample->font();
  sampleFont.setPointSize(kSampleFontPointSize);
  edtSample->setFont(sampleFont);

  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  btbtnHelp = buttons->button(QDialogButtonBox::Help);
  btbtnHelp->setObjectName(QStringLiteral("btbtnHelp"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("≪カテゴリ≫"), this));
  layout->addWidget(trvFx, 1);
  layout->addWidget(new QLabel(QStringLiteral("≪説明≫"), this));
  layout->addWidget(memoHelp, 1);
  layout->addWidget(edtSample);
  layout->addWidget(buttons);
  resize(460, 560);

  // The tree is built before currentItemChanged is connected, so nothing the build does can reach
  // trvFxCurrentItemChanged.
  buildTree();
  // The memo starts empty, and btbtnHelpClick reads that as "no function shown yet" and sends help
  // to the dialog's own topic.
  memoHelp->clear();
  connect(trvFx, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { trvFxCurrentItemChanged(current); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(btbtnHelp, &QPushButton::clicked, this, [this] { btbtnHelpClick(); });
  connect(this, &TfrmFx::functionHelpRequested, this,
          [](int helpContext) { help::HelpBrowser::open()->showFunction(helpContext); });
  connect(this, &TfrmFx::topicHelpRequested, this,
          [](const QString& topic) { help::HelpBrowser::open()->showTopic(topic); });
}

void TfrmFx::buildTree() {
  // The root is the only top-level item. Each category hangs under it, and each function name is a
  // leaf under its category: "sin" under "数学関数" sits at level 2.
  auto* root = new QTreeWidgetItem(trvFx, {fromView(help::kFunctionTreeRoot)});
  for (const help::FunctionCategory& category : help::functionCategories()) {
    auto* node = new QTreeWidgetItem(root, {fromView(category.name)});
    for (std::string_view function : category.functions)
      new QTreeWidgetItem(node, {fromView(function)});
  }
  // Only the root is expanded, so the categories show but their functions stay folded.
  root->setExpanded(true);
}

QString TfrmFx::sample() const { return edtSample->text(); }

bool TfrmFx::showFunction(const QString& name) {
  // The tree's text is upper-cased before the lookup: "arctan2" is looked up as "ARCTAN2".
  const help::FunctionDescription* entry =
      help::findFunctionDescription(name.toUpper().toStdString());
  // On a miss the memo, the sample and helpContext_ keep whatever the previous function set.
  if (!entry) return false;
  memoHelp->setPlainText(memoText(help::functionHelpText(*entry)));
  edtSample->setText(fromView(entry->sample));
  // btbtnHelpClick sends this context with functionHelpRequested.
  helpContext_ = entry->helpContext;
  return true;
}

void TfrmFx::trvFxCurrentItemChanged(QTreeWidgetItem* current) {
  // Choosing the root or a category changes nothing that is shown.
  if (!isFunctionNode(current)) return;
  if (!showFunction(current->text(0)))
    QMessageBox::critical(this, windowTitle(), QStringLiteral("該当する説明はありません"));
}

void TfrmFx::btbtnHelpClick() {
  // A non-empty memo means a function's description is shown, so help opens at that function's
  // page; otherwise it opens at the dialog's topic.
  if (!memoHelp->toPlainText().isEmpty())
    emit functionHelpRequested(helpContext_);
  else
    emit topicHelpRequested(QStringLiteral("Vantrix_frmFx"));
}

}  // namespace vx::dialogs
