// TCanvas: drawing with a pen, a brush and a font on the surface the canvas
// belongs to. A canvas never keeps a painter of its own: it asks its
// surface for one at each drawing call. A widget's surface hands out the
// painter only while the widget paints, so a canvas kept past painting (in
// a variable, after its grid is gone) meets a script error, never a
// dangling painter; a bitmap's surface draws into its image at any time.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <functional>
#include <memory>

#include "script/graphics/graphics_style.h"

namespace vx::script {

// What a canvas draws on.
class CanvasSurface {
 public:
  virtual ~CanvasSurface() = default;
  // The painter the surface paints with right now; null when it is not
  // painting (or is gone).
  virtual QPainter* activePainter() { return nullptr; }
  // An image the canvas draws into whenever no painter is active; null for
  // a widget.
  virtual QImage* backingImage() { return nullptr; }
  // Gives system colours their look; the application's by default.
  virtual QPalette palette() const;
};

class ScriptCanvas : public pascal::Object {
 public:
  explicit ScriptCanvas(std::unique_ptr<CanvasSurface> surface);
  ~ScriptCanvas() override;
  ScriptCanvas(const ScriptCanvas&) = delete;
  ScriptCanvas& operator=(const ScriptCanvas&) = delete;

  ScriptFont& font() { return *font_; }
  ScriptPen& pen() { return *pen_; }
  ScriptBrush& brush() { return *brush_; }
  QPoint penPos;

  // True when a drawing call would draw now.
  bool canDraw() const;
  // Runs `paint` with a painter set up with the canvas's pen, brush and
  // font, and restores the painter afterwards. Raises EInvalidOperation
  // ("Canvas does not allow drawing") when the surface cannot be drawn on
  // now. An empty image takes nothing.
  void draw(const std::function<void(QPainter&)>& paint);

  // A colour as this canvas's surface shows it.
  QColor color(TColor c) const;
  // The pixel's colour where the canvas can read it (an image); -1 where
  // it cannot (a widget, a point outside).
  TColor pixel(const QPoint& at) const;
  // The area drawing can reach now: the painter's clip or the image.
  QRect clipRect() const;

 private:
  std::unique_ptr<CanvasSurface> surface_;
  std::unique_ptr<ScriptFont> font_;
  std::unique_ptr<ScriptPen> pen_;
  std::unique_ptr<ScriptBrush> brush_;
};

}  // namespace vx::script
