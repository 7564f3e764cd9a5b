// TChart: the chart control of the script window's Chart page, a Qt Charts
// view drawing a chart model. Scripts reach it through a TChartHelper. The
// view catches up with the model once per batch of edits, when control
// returns to the event loop or just before it prints, saves or renders.
#pragma once

#include <QImage>
#include <QtCharts/QChartView>
#include <memory>

#include "script/chart/chart_scene.h"
#include "script/chart/chart_target.h"

namespace vx::script {

class TChart : public QChartView, public ChartTarget {
  Q_OBJECT

 public:
  explicit TChart(QWidget* parent = nullptr);
  ~TChart() override;

  ChartModel& model() override { return model_; }
  void print(PrintOrientation orientation) override;
  void paintInto(QPainter& painter, const QRect& rect) override;
  void saveImage(const QString& fileName) override;
  void saveVector(const QString& fileName) override;

  // The chart drawn at the widget's size, shown or not.
  QImage toImage();
  // Print writes this PDF file instead of using the default printer (for
  // machines without a printer); empty for the printer.
  void setPrintFile(const QString& pdfFile) { printFile_ = pdfFile; }

  // Brings the drawing up to the model's edits, if there were any.
  void refresh();

 private:
  // Lays the chart out at the widget's size even before the widget is shown.
  void layOut();

  ChartModel model_;
  std::unique_ptr<ChartScene> scene_;
  QString printFile_;
};

}  // namespace vx::script
