// The surfaces scripts reach: the seven edit boxes, the Output pane, the
// Image, Grid, Chart and Memo pages' contents with their command buttons,
// the page buttons and the user-form panel. The session owns them; a window
// that lays one out becomes its parent (and deletes it with itself), the
// rest stay in a hidden holder that goes with the surfaces. So a headless
// run has every surface a script can reach, with no window around them.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <array>
#include <map>
#include <memory>

#include "controls/grid/vrsl_grid_ex.h"
#include "script/chart/tchart.h"
#include "script/host/output_pane.h"

namespace vx::script {

inline constexpr int kPageCount = 6;
enum Page { kScriptPage, kImagePage, kGridPage, kChartPage, kMemoPage, kUserPage };
// The name prefix of each page's command buttons ("btnImage1" ... "btnImage10"),
// empty for pages without them.
const char* commandButtonPrefix(int page);
inline constexpr int kCommandButtonsPerPage = 10;

class ScriptSurfaces {
 public:
  ScriptSurfaces();
  ~ScriptSurfaces();
  ScriptSurfaces(const ScriptSurfaces&) = delete;
  ScriptSurfaces& operator=(const ScriptSurfaces&) = delete;

  // Each is nullptr once the window that laid it out has deleted it.
  QWidget* holder() const { return holder_.get(); }
  QLineEdit* edit(int tag) const { return edits_.at(tag); }
  OutputPane* output() const { return output_; }
  QLabel* image() const { return image_; }
  TVrslGridEx* grid() const { return grid_; }
  TChart* chart() const { return chart_; }
  QPlainTextEdit* memo() const { return memo_; }
  QWidget* userForm() const { return userForm_; }
  QToolButton* pageButton(int page) const { return pageButtons_.at(page); }
  // "btnGrid3" and the like; nullptr for another name.
  QToolButton* commandButton(const QString& name) const;
  const std::map<QString, QPointer<QToolButton>>& commandButtons() const { return commandButtons_; }

 private:
  void buildImage();
  void buildChart();
  void buildMemo();
  void buildButtons();

  std::unique_ptr<QWidget> holder_;
  std::array<QPointer<QLineEdit>, 7> edits_;
  QPointer<OutputPane> output_;
  QPointer<QLabel> image_;
  QPointer<TVrslGridEx> grid_;
  QPointer<TChart> chart_;
  QPointer<QPlainTextEdit> memo_;
  QPointer<QWidget> userForm_;
  std::array<QPointer<QToolButton>, kPageCount> pageButtons_;
  std::map<QString, QPointer<QToolButton>> commandButtons_;
};

}  // namespace vx::script
