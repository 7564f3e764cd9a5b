// The chart widget: batching, layout and the outputs.
#include "script/chart/tchart.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <functional>

namespace vx::script {

namespace {

// Writes a file through a temporary one renamed over the target, so that a
// failed save leaves the old file as it was.
void writeFile(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(fileName);
  if (file.open(QIODevice::WriteOnly) && write(file) && file.commit()) return;
  throw ChartError(
      "Cannot create file \"" + fileName.toStdString() + "\". " + file.errorString().toStdString(),
      "EFCreateError");
}

// The raster format a file name asks for; PNG when its extension names
// none that Qt writes.
QByteArray imageFormatFor(const QString& fileName) {
  QByteArray suffix = fileName.section(QLatin1Char('.'), -1).toLower().toLatin1();
  if (fileName.contains(QLatin1Char('.')) && QImageWriter::supportedImageFormats().contains(suffix))
    return suffix;
  return "png";
}

}  // namespace

TChart::TChart(QWidget* parent) : QChartView(new QChart, parent) {
  setRenderHint(QPainter::Antialiasing);
  scene_ = std::make_unique<ChartScene>(*chart());
  scene_->apply(model_.state());
  // Many edits in a row cost one redraw: the first one asks for it.
  model_.onChanged = [this] {
    QMetaObject::invokeMethod(this, &TChart::refresh, Qt::QueuedConnection);
  };
}

TChart::~TChart() { model_.onChanged = nullptr; }

void TChart::refresh() {
  if (model_.takeChanges()) scene_->apply(model_.state());
}

void TChart::layOut() {
  refresh();
  if (chart()->size() != QSizeF(size())) {
    chart()->resize(size());
    setSceneRect(QRectF(QPointF(0, 0), size()));
  }
  // The chart's layout and the series' geometry follow posted events.
  QCoreApplication::sendPostedEvents(chart());
  QCoreApplication::sendPostedEvents(scene());
}

QImage TChart::toImage() {
  layOut();
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  scene()->render(&painter, QRectF(image.rect()), QRectF(QPointF(0, 0), size()));
  return image;
}

void TChart::paintInto(QPainter& painter, const QRect& rect) {
  layOut();
  scene()->render(&painter, QRectF(rect), QRectF(QPointF(0, 0), size()), Qt::IgnoreAspectRatio);
}

void TChart::print(PrintOrientation orientation) {
  // Lines and text reach the printer as vectors at any resolution; a high
  // one would only make the rasterised drop shadow huge and slow.
  QPrinter printer(QPrinter::ScreenResolution);
  if (!printFile_.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFile_);
  } else if (QPrinterInfo::defaultPrinter().isNull()) {
    throw ChartError("Printer selected is not valid", "EPrinter");
  }
  if (orientation == PrintOrientation::Landscape)
    printer.setPageOrientation(QPageLayout::Landscape);
  if (orientation == PrintOrientation::Portrait) printer.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) throw ChartError("Printer selected is not valid", "EPrinter");
  layOut();
  QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  page.moveTo(0, 0);
  scene()->render(&painter, QRectF(page), QRectF(QPointF(0, 0), size()), Qt::KeepAspectRatio);
}

void TChart::saveImage(const QString& fileName) {
  QImage image = toImage();
  QByteArray format = imageFormatFor(fileName);
  writeFile(fileName, [&](QIODevice& out) { return image.save(&out, format.constData()); });
}

void TChart::saveVector(const QString& fileName) {
  layOut();
  writeFile(fileName, [&](QIODevice& out) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size());
    svg.setViewBox(QRect(QPoint(0, 0), size()));
    svg.setTitle(QStringLiteral("Chart"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    scene()->render(&painter, QRectF(QPointF(0, 0), size()), QRectF(QPointF(0, 0), size()));
    return painter.end();
  });
}

}  // namespace vx::script
