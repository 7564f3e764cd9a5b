// The folder dialog opens on the root, shows the selection in its status
// line and stays on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QScreen>
#include <filesystem>

#include "script/ext/folder_dialog.h"

namespace vx::script::test {

TEST(FolderDialog, PreselectsTheRootAndShowsTheSelectionInTheStatusLine) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  std::string root = std::filesystem::temp_directory_path().string();
  std::unique_ptr<QFileDialog> dlg(makeFolderDialog(nullptr, "Pick", root));
  auto* status = dlg->findChild<QLabel*>("statusLine");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text().toStdString(), root);
  EXPECT_EQ(dlg->directory().absolutePath().toStdString(), root);
  EXPECT_EQ(dlg->windowTitle(), "Pick");
  emit dlg->currentChanged("/usr");
  EXPECT_EQ(status->text(), "/usr");
  QRect area = app.primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(dlg->pos()));
}

}  // namespace vx::script::test
