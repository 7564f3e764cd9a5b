/*
 * Keeps at most one frameless wait window alive, held in the file-level pointer `live`. Show
 * builds that window on its first call and otherwise raises its nesting count, and Release closes
 * it once the count reaches zero. While the window shows, every other enabled top-level widget is
 * disabled and remembered, together with the active window and the focus widget of that moment.
 * Closing turns those widgets back on if they still exist, restores activation and focus, and
 * clears `live`. BuildDataModule wraps ensureDataModule in one such Show/Release pair.
 */
#include "script/window/frm_wait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "controls/varos_grad_ex.h"
#include "script/host/data_module.h"

namespace vx::script {

namespace {

// Set only by Show and cleared only in closeEvent, so a Show made while a window is up nests
// instead of opening a second window.
TfrmWait* live = nullptr;

TVarosGradEx* strip(QWidget* parent) {
  auto* g = new TVarosGradEx(parent);
  g->setFixedHeight(4);
  g->setGradStartColor(QColor(149, 149, 255));
  g->setGradEndColor(Qt::black);
  return g;
}

}  // namespace

TfrmWait::TfrmWait(QWidget* owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmWait"));
  // Closing destroys the window, which makes any pointer taken from current() stale after the
  // final Release.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("初期化中..."));
  setFixedSize(351, 92);
  setStyleSheet(QStringLiteral("background: black;"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(strip(this));
  lblMsg_ = new QLabel(QStringLiteral("Script Engine 初期化中..."), this);
  lblMsg_->setObjectName(QStringLiteral("lblMsg"));
  lblMsg_->setAlignment(Qt::AlignCenter);
  lblMsg_->setStyleSheet(QStringLiteral("color: white;"));
  column->addWidget(lblMsg_, 1);
  // A busy bar stands in for the animation resource.
  Anmt1_ = new QProgressBar(this);
  Anmt1_->setObjectName(QStringLiteral("Anmt1"));
  Anmt1_->setFixedSize(300, 16);
  // A 0 to 0 range puts the bar in its busy state, with no value to advance.
  Anmt1_->setRange(0, 0);
  Anmt1_->setTextVisible(false);
  column->addWidget(Anmt1_, 0, Qt::AlignHCenter);
  column->addWidget(strip(this));
  // Centres the window on the owner's frame. With a frame centre of (500, 400) and this 351x92
  // rect's centre of (175, 45), the top-left corner lands at (325, 355).
  if (owner) move(owner->frameGeometry().center() - rect().center());
}

TfrmWait* TfrmWait::current() { return live; }

void TfrmWait::BuildDataModule(QWidget* owner) {
  // When the module already exists, no window is shown, so there is no Release to balance either.
  if (dtmdMain()) return;
  Show(owner, QString());
  // The guard's destructor runs when the scope ends, including when ensureDataModule throws, so
  // every Show made here gets its Release.
  struct Release {
    ~Release() { TfrmWait::Release(); }
  } release;
  ensureDataModule();
}

void TfrmWait::Show(QWidget* owner, const QString& message) {
  if (live) {
    // count_ starts at 1 when the window is built, so only a nested Show increments it.
    ++live->count_;
  } else {
    live = new TfrmWait(owner);
    live->showModalLike();
  }
  if (!message.isEmpty()) live->lblMsg_->setText(message);
  QApplication::processEvents();
}

void TfrmWait::Release() {
  // Pre-decrement: at a count of 2 the first Release leaves 1 and returns, and the second reaches
  // 0 and closes. With no live window, Release does nothing.
  if (!live || --live->count_ > 0) return;
  live->close();
}

void TfrmWait::showModalLike() {
  activeBefore_ = QApplication::activeWindow();
  focusBefore_ = QApplication::focusWidget();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Windows that are already disabled are skipped, so endModalLike never enables a window that
    // was switched off by other code.
    if (w == this || !w->isEnabled()) continue;
    w->setEnabled(false);
    disabled_.append(w);
  }
  modalLike_ = true;
  show();
}

void TfrmWait::endModalLike() {
  // The bar is hidden even when the window was never made modal-like.
  Anmt1_->hide();
  if (!modalLike_) return;
  // QPointer turns windows destroyed in the meantime into null, and those are skipped.
  for (const QPointer<QWidget>& w : disabled_)
    if (w) w->setEnabled(true);
  disabled_.clear();
  if (activeBefore_) activeBefore_->activateWindow();
  if (focusBefore_) focusBefore_->setFocus();
  modalLike_ = false;
}

void TfrmWait::closeEvent(QCloseEvent* e) {
  endModalLike();
  if (live == this) live = nullptr;
  e->accept();
}

}  // namespace vx::script
