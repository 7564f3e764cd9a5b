// The chart a chart helper works on: its model, and the outputs only a
// drawing chart can make. The chart widget implements it; the helper knows
// nothing of widgets.
#pragma once

#include <QRect>
#include <QString>
#include <stdexcept>
#include <string>

#include "script/chart/chart_model.h"
#include "script/objects/host_errors.h"

class QPainter;

namespace vx::script {

enum class PrintOrientation { Current, Landscape, Portrait };

// A failure the running script sees as an exception of the given class;
// the message is UTF-8.
class ChartError : public HostError {
 public:
  using HostError::HostError;
};

class ChartTarget {
 public:
  virtual ~ChartTarget() = default;
  virtual ChartModel& model() = 0;
  // Prints one page on the default printer.
  virtual void print(PrintOrientation orientation) = 0;
  // Draws the chart into `rect` of a painter that is already active.
  virtual void paintInto(QPainter& painter, const QRect& rect) = 0;
  // Raster image (format by the file's extension, PNG by default) and
  // vector drawing (SVG). A file that cannot be written raises ChartError.
  virtual void saveImage(const QString& fileName) = 0;
  virtual void saveVector(const QString& fileName) = 0;
};

}  // namespace vx::script
