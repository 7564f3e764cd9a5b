#include "script/host/script_surfaces.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "controls/grid/vrsl_grid_ex.h"
#include "script/chart/tchart.h"
#include "script/host/output_pane.h"
#include "script/host/page_grid.h"

namespace vx::script {

namespace {

constexpr const char* kEditNames[7] = {"Main", "A", "B", "C", "D", "E", "F"};
constexpr const char* kPageButtonNames[kPageCount] = {"spBtnCode",  "spBtnImage", "spBtnGrid",
                                                      "spBtnChart", "spBtnMemo",  "spBtnUser"};
constexpr const char* kPageCaptions[kPageCount] = {"Code", "Image", "Grid", "Chart", "Memo", "User"};
// The Image page's picture: a white sheet of this size in a scroll box.
constexpr int kImageWidth = 1024;
constexpr int kImageHeight = 768;
// What a page's content measures in a newly opened window: the size the
// surfaces keep in a headless run, so that a chart saved there comes out
// as it would from the window.
const QSize kPageContentSize(800, 480);

template <class W>
W* named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

}  // namespace

const char* commandButtonPrefix(int page) {
  switch (page) {
    case kImagePage: return "btnImage";
    case kGridPage: return "btnGrid";
    case kChartPage: return "btnChart";
    case kMemoPage: return "btnMemo";
    default: return "";
  }
}

ScriptSurfaces::ScriptSurfaces() : holder_(std::make_unique<QWidget>()) {
  QWidget* h = holder_.get();
  h->setObjectName(QStringLiteral("frmScript"));
  for (int tag = 0; tag < 7; ++tag) edits_[tag] = named(new QLineEdit(h), kEditNames[tag]);
  output_ = new OutputPane(h);
  buildImage();
  grid_ = named(new TVrslGridEx(h), "grdGrid");
  setUpPageGrid(*grid_);
  buildChart();
  buildMemo();
  for (QWidget* page : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(chart_),
                        static_cast<QWidget*>(memo_)})
    page->resize(kPageContentSize);
  userForm_ = named(new QWidget(h), "pnlUserForm");
  buildButtons();
}

ScriptSurfaces::~ScriptSurfaces() = default;

QToolButton* ScriptSurfaces::commandButton(const QString& name) const {
  auto it = commandButtons_.find(name);
  return it == commandButtons_.end() ? nullptr : it->second.data();
}

void ScriptSurfaces::buildImage() {
  image_ = named(new QLabel(holder_.get()), "imgImage");
  QPixmap sheet(kImageWidth, kImageHeight);
  sheet.fill(Qt::white);
  image_->setPixmap(sheet);
  image_->setFixedSize(kImageWidth, kImageHeight);
}

// A white chart on a gradient background, titled "Chart", until a script
// changes it.
void ScriptSurfaces::buildChart() {
  chart_ = named(new TChart(holder_.get()), "Chart1");
  ChartState& look = chart_->model().edit();
  look.title.lines = {QStringLiteral("Chart")};
  look.color = clWhite;
  look.gradVisible = true;
}

void ScriptSurfaces::buildMemo() {
  memo_ = named(new QPlainTextEdit(holder_.get()), "mmMemo");
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setTabChangesFocus(false);
}

// Command buttons have no handlers and show their own names until a script
// gives them captions and OnClick handlers.
void ScriptSurfaces::buildButtons() {
  for (int page = 0; page < kPageCount; ++page) {
    auto* b = named(new QToolButton(holder_.get()), kPageButtonNames[page]);
    b->setText(QString::fromLatin1(kPageCaptions[page]));
    pageButtons_[page] = b;
    const QString prefix = QString::fromLatin1(commandButtonPrefix(page));
    if (prefix.isEmpty()) continue;
    for (int i = 1; i <= kCommandButtonsPerPage; ++i) {
      const QString name = prefix + QString::number(i);
      auto* c = new QToolButton(holder_.get());
      c->setObjectName(name);
      c->setText(name);
      commandButtons_[name] = c;
    }
  }
}

}  // namespace vx::script
