// The folder dialog.
#include "script/ext/folder_dialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "text/sjis.h"

namespace vx::script {

namespace {

// Converts CP932 bytes to UTF-8 first, because QString reads std::string as UTF-8.
QString fromCp932(const std::string& s) { return QString::fromStdString(sjis::toUtf8(s)); }

// Falls back to the primary screen when the widget has none yet, and leaves the position unchanged
// when there is no screen at all.
void centreOnScreen(QWidget& w) {
  QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  // Takes the larger of the hint and the current size, capped at the available area, so the clamp
  // below always has a valid range.
  QSize size = w.sizeHint().expandedTo(w.size()).boundedTo(area.size());
  // QRect::right() is left + width - 1, hence the + 1. For example, with an area 1920 wide at x 0
  // and a dialog 800 wide, the centre gives 960 - 400 = 560, inside the range 0 to 1120.
  int x = std::clamp(area.center().x() - size.width() / 2, area.left(),
                     area.right() - size.width() + 1);
  int y = std::clamp(area.center().y() - size.height() / 2, area.top(),
                     area.bottom() - size.height() + 1);
  w.move(x, y);
}

}  // namespace

// The caller owns the returned dialog. Delete-on-close is turned off so that closing it cannot
// free it under runFolderDialog's unique_ptr.
QFileDialog* makeFolderDialog(QWidget* parent, const std::string& caption,
                              const std::string& root) {
  auto* dlg = new QFileDialog(parent, fromCp932(caption));
  dlg->setAttribute(Qt::WA_DeleteOnClose, false);
  dlg->setOption(QFileDialog::DontUseNativeDialog);  // the status line needs Qt's own dialog
  dlg->setOption(QFileDialog::ShowDirsOnly);
  dlg->setFileMode(QFileDialog::Directory);
  dlg->setWindowModality(Qt::ApplicationModal);
  // The label is a child of the dialog and is deleted with it.
  auto* status = new QLabel(dlg);
  status->setObjectName("statusLine");
  // The label goes into the layout only when Qt's dialog uses a grid. There it takes a new bottom
  // row spanning every column.
  if (auto* grid = qobject_cast<QGridLayout*>(dlg->layout()))
    grid->addWidget(status, grid->rowCount(), 0, 1, -1);
  // Both a highlighted entry and an entered folder rewrite the status line.
  QObject::connect(dlg, &QFileDialog::currentChanged, status, &QLabel::setText);
  QObject::connect(dlg, &QFileDialog::directoryEntered, status, &QLabel::setText);
  // A root of zero or one character, such as "" or "/", leaves the dialog's directory and status
  // line at their defaults.
  if (root.size() > 1) {
    dlg->setDirectory(fromCp932(root));
    status->setText(fromCp932(root));
  }
  // Centred last, so the size hint already includes the status row.
  centreOnScreen(*dlg);
  return dlg;
}

// exec blocks until the dialog closes. The unique_ptr deletes the dialog on every return.
std::optional<std::string> runFolderDialog(QWidget* parent, const std::string& caption,
                                           const std::string& root) {
  std::unique_ptr<QFileDialog> dlg(makeFolderDialog(parent, caption, root));
  // A cancel, or an accept with nothing selected, gives nullopt. Otherwise the first selected path
  // is returned as CP932.
  if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
  return sjis::fromUtf8(dlg->selectedFiles().front().toStdString());
}

}  // namespace vx::script
