/*
 * Applies the canvas's pen, brush and font to whatever its surface offers at the moment of each
 * call, trying an active painter before a backing image. Pixel reads use only the image, and only
 * when no painter is active. clipRect reports, in this order of preference, the painter's clip,
 * the painter's device bounds, or the image rect.
 */
#include "script/graphics/script_canvas.h"

#include <QGuiApplication>
#include <QScopeGuard>

#include "controls/color/system_colors.h"

namespace vx::script {

QPalette CanvasSurface::palette() const { return QGuiApplication::palette(); }

// The style objects live apart from the canvas, so that a script that kept
// `Canvas.Font` past its canvas meets a freed object, not the middle of one.
ScriptCanvas::ScriptCanvas(std::unique_ptr<CanvasSurface> surface)
    : surface_(std::move(surface)),
      font_(std::make_unique<ScriptFont>()),
      pen_(std::make_unique<ScriptPen>()),
      brush_(std::make_unique<ScriptBrush>()) {}

ScriptCanvas::~ScriptCanvas() = default;

bool ScriptCanvas::canDraw() const {
  return surface_->activePainter() || surface_->backingImage();
}

void ScriptCanvas::draw(const std::function<void(QPainter&)>& paint) {
  const QPalette palette = surface_->palette();
  const auto drawWith = [&](QPainter& p) {
    // save plus the scope guard put the painter back even when paint throws, so a widget's painter
    // regains its own pen, brush and font.
    p.save();
    const auto restore = qScopeGuard([&] { p.restore(); });
    p.setPen(pen_->spec().toQPen(palette));
    p.setBrush(brush_->spec().toQBrush(palette));
    p.setFont(font_->spec().toQFont());
    paint(p);
  };
  if (QPainter* active = surface_->activePainter()) return drawWith(*active);
  QImage* image = surface_->backingImage();
  if (!image)
    throw pascal::ScriptException("Canvas does not allow drawing", "EInvalidOperation");
  // A bitmap with a zero side has a null image; drawing on it is silently skipped rather than
  // raised.
  if (image->isNull()) return;
  QPainter p(image);
  drawWith(p);
}

QColor ScriptCanvas::color(TColor c) const { return toQColor(c, surface_->palette()); }

TColor ScriptCanvas::pixel(const QPoint& at) const {
  // Whenever a painter is active the image is not consulted at all, so the result is -1 even if an
  // image exists.
  const QImage* image = surface_->activePainter() ? nullptr : surface_->backingImage();
  if (!image || !image->valid(at)) return -1;
  return fromQColor(image->pixelColor(at));
}

QRect ScriptCanvas::clipRect() const {
  if (QPainter* p = surface_->activePainter()) {
    if (p->hasClipping()) return p->clipBoundingRect().toAlignedRect();
    // Without clipping, the whole device is the reachable area; a painter with no device yields an
    // empty rect.
    return p->device() ? QRect(0, 0, p->device()->width(), p->device()->height()) : QRect();
  }
  const QImage* image = surface_->backingImage();
  return image ? image->rect() : QRect();
}

}  // namespace vx::script
