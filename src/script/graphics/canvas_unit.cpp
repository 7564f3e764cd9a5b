// Registration of TCanvas and TBitmap. Coordinates follow the platform: a
// shape given by two corners covers the first and stops just before the
// second.
#include <QFontMetrics>
#include <QPolygon>

#include "script/objects/checked_cast.h"
#include "script/graphics/geometry.h"
#include "script/graphics/graphics_registration.h"
#include "script/graphics/script_bitmap.h"
#include "script/graphics/script_text.h"

namespace vx::script {

namespace {

using pascal::Call;
using pascal::ClassBuilder;

ScriptCanvas& canvasOf(Call& k) { return checkedHost<ScriptCanvas>(k.self()); }
ScriptBitmap& bitmapOf(Call& k) { return checkedHost<ScriptBitmap>(k.self()); }
// Narrows the script's ordinal to int; every coordinate argument passes through here.
int arg(Call& k, int i) { return int(k.ordinal(i)); }

// The shape between corners (X1, Y1) and (X2, Y2), outline included.
QRect cornersAt(Call& k, int first) {
  // X2 and Y2 are exclusive: (10, 20, 30, 50) gives a QRect at (10, 20) sized 20 by 30, whose
  // right() is 29 and bottom() is 49.
  return QRect(QPoint(arg(k, first), arg(k, first + 1)),
               QSize(arg(k, first + 2) - arg(k, first), arg(k, first + 3) - arg(k, first + 1)));
}

// A QRect for drawRect and drawEllipse: a one-pixel pen draws just outside
// the rectangle's right and bottom, so it is one pixel smaller.
QRect outlined(const QRect& r) { return r.adjusted(0, 0, -1, -1); }

QPolygon pointsOf(Call& k, int i) {
  QPolygon points;
  // Each element goes through pointOf, so a point that lacks a field reads 0 there.
  for (int j = 0; j < k.arrayLength(i); ++j) points << pointOf(k.arrayValue(i, j));
  return points;
}

// The size of one line of text in the canvas's font: its advance, and the
// font's line height.
QSize textExtent(ScriptCanvas& c, const QString& text) {
  // TextWidth, TextHeight and TextExtent, plus TextOut's box and its pen advance, all come from
  // these metrics of the canvas font.
  const QFontMetrics metrics(c.font().spec().toQFont());
  return QSize(metrics.horizontalAdvance(text), metrics.height());
}

// Text at (x, y), its box filled with the brush unless the brush is clear,
// as the platform draws text on an opaque background.
void drawText(ScriptCanvas& c, QPainter& p, const QRect& box, const QPoint& at,
              const QString& text) {
  // The whole box is filled, not just the glyphs, so TextRect paints over its full Rect.
  if (!c.brush().spec().clear()) p.fillRect(box, c.color(c.brush().spec().color));
  p.setPen(c.color(c.font().spec().color));
  // QPainter::drawText at a point puts the baseline there; adding the ascent makes (x, y) the
  // top-left of the text.
  p.drawText(QPoint(at.x(), at.y() + p.fontMetrics().ascent()), text);
}

// The picture of a TGraphic argument; a copy when it is the very image
// being drawn on.
QImage pictureOf(ScriptCanvas& target, pascal::Object* graphic) {
  ScriptBitmap& b = checkedHost<ScriptBitmap>(graphic);
  // When a bitmap is drawn onto its own canvas, a copy is taken so the picture being read is not
  // the one being painted into.
  return &b.canvas() == &target ? b.image().copy() : b.image();
}

void registerStyleProperties(ClassBuilder& b) {
  // The getters hand out the canvas's own Font, Pen and Brush objects. The setters call assign on
  // those objects rather than replacing them.
  b.property(
      "Font", "TFont", false, [](Call& k) { k.returnObject(&canvasOf(k).font()); },
      [](Call& k) { canvasOf(k).font().assign(assignedFont(k.object(0))); });
  b.property(
      "Pen", "TPen", false, [](Call& k) { k.returnObject(&canvasOf(k).pen()); },
      [](Call& k) { canvasOf(k).pen().assign(assignedPen(k.object(0))); });
  b.property(
      "Brush", "TBrush", false, [](Call& k) { k.returnObject(&canvasOf(k).brush()); },
      [](Call& k) { canvasOf(k).brush().assign(assignedBrush(k.object(0))); });
  b.property(
      "PenPos", "TPoint", false, [](Call& k) { k.returnValue(pointValue(canvasOf(k).penPos)); },
      [](Call& k) { canvasOf(k).penPos = pointOf(k.value(0)); });
  // X and Y are the index arguments 0 and 1. A written colour arrives as argument 2 and is drawn
  // as a single point in that colour.
  b.property(
      "Pixels[X, Y: Integer]", "TColor", false,
      [](Call& k) { k.returnOrdinal(canvasOf(k).pixel(QPoint(arg(k, 0), arg(k, 1)))); },
      [](Call& k) {
        ScriptCanvas& c = canvasOf(k);
        const QColor color = c.color(TColor(k.ordinal(2)));
        const QPoint at(arg(k, 0), arg(k, 1));
        c.draw([&](QPainter& p) {
          p.setPen(color);
          p.drawPoint(at);
        });
      });
  b.property("ClipRect", "TRect", true,
             [](Call& k) { k.returnValue(rectValue(canvasOf(k).clipRect())); });
}

void registerShapes(ClassBuilder& b) {
  b.method("procedure MoveTo(X, Y: Integer);",
           [](Call& k) { canvasOf(k).penPos = QPoint(arg(k, 0), arg(k, 1)); });
  // Draws from the current PenPos and then moves PenPos to the end, so successive LineTo calls
  // join up.
  b.method("procedure LineTo(X, Y: Integer);", [](Call& k) {
    ScriptCanvas& c = canvasOf(k);
    const QPoint to(arg(k, 0), arg(k, 1));
    c.draw([&](QPainter& p) { p.drawLine(c.penPos, to); });
    c.penPos = to;
  });
  // Example (0, 0, 10, 10): cornersAt gives 10 by 10, outlined gives 9 by 9, and the one-pixel
  // outline then covers pixels 0 to 9, none at 10.
  b.method("procedure Rectangle(X1, Y1, X2, Y2: Integer);", [](Call& k) {
    const QRect r = outlined(cornersAt(k, 0));
    canvasOf(k).draw([&](QPainter& p) { p.drawRect(r); });
  });
  b.method("procedure Ellipse(X1, Y1, X2, Y2: Integer);", [](Call& k) {
    const QRect r = outlined(cornersAt(k, 0));
    canvasOf(k).draw([&](QPainter& p) { p.drawEllipse(r); });
  });
  b.method("procedure RoundRect(X1, Y1, X2, Y2, X3, Y3: Integer);", [](Call& k) {
    const QRect r = outlined(cornersAt(k, 0));
    // X3 and Y3 are the full width and height of the corner ellipse, while Qt takes radii, so X3 =
    // 20 gives rx = 10.
    const qreal rx = arg(k, 4) / 2.0, ry = arg(k, 5) / 2.0;
    canvasOf(k).draw([&](QPainter& p) { p.drawRoundedRect(r, rx, ry); });
  });
  b.method("procedure FillRect(const Rect: TRect);", [](Call& k) {
    const QRect r = rectOf(k.value(0));
    // rectOf already ends at the last pixel and fillRect draws no outline, so outlined is not
    // applied here.
    canvasOf(k).draw([&](QPainter& p) { p.fillRect(r, p.brush()); });
  });
  b.method("procedure FrameRect(const Rect: TRect);", [](Call& k) {
    ScriptCanvas& c = canvasOf(k);
    const QRect r = rectOf(k.value(0));
    // The frame uses the brush colour as its pen and fills nothing. rectOf followed by outlined
    // keeps the frame inside the TRect, so (0, 0, 10, 10) covers 0 to 9.
    c.draw([&](QPainter& p) {
      p.setPen(c.color(c.brush().spec().color));
      p.setBrush(Qt::NoBrush);
      p.drawRect(outlined(r));
    });
  });
  b.method("procedure Polygon(const Points: array of TPoint);", [](Call& k) {
    const QPolygon points = pointsOf(k, 0);
    // drawPolygon fills with the painter's brush and outlines with its pen; Polyline below uses
    // only the pen.
    canvasOf(k).draw([&](QPainter& p) { p.drawPolygon(points); });
  });
  b.method("procedure Polyline(const Points: array of TPoint);", [](Call& k) {
    const QPolygon points = pointsOf(k, 0);
    canvasOf(k).draw([&](QPainter& p) { p.drawPolyline(points); });
  });
}

void registerText(ClassBuilder& b) {
  b.method("procedure TextOut(X, Y: Integer; const Text: String);", [](Call& k) {
    ScriptCanvas& c = canvasOf(k);
    const QPoint at(arg(k, 0), arg(k, 1));
    const QString text = fromScript(k.string(2));
    const QSize size = textExtent(c, text);
    c.draw([&](QPainter& p) { drawText(c, p, QRect(at, size), at, text); });
    // PenPos moves to the end of the text on the same Y, so it follows the written text.
    c.penPos = QPoint(at.x() + size.width(), at.y());
  });
  b.method("procedure TextRect(Rect: TRect; X, Y: Integer; const Text: String);", [](Call& k) {
    ScriptCanvas& c = canvasOf(k);
    const QRect box = rectOf(k.value(0));
    const QPoint at(arg(k, 1), arg(k, 2));
    const QString text = fromScript(k.string(3));
    c.draw([&](QPainter& p) {
      // The clip is intersected with any clip already set, so both text and background stay inside
      // Rect. Unlike TextOut, this leaves PenPos unchanged.
      p.setClipRect(box, Qt::IntersectClip);
      drawText(c, p, box, at, text);
    });
  });
  b.method("function TextWidth(const Text: String): Integer;", [](Call& k) {
    k.returnOrdinal(textExtent(canvasOf(k), fromScript(k.string(0))).width());
  });
  b.method("function TextHeight(const Text: String): Integer;", [](Call& k) {
    k.returnOrdinal(textExtent(canvasOf(k), fromScript(k.string(0))).height());
  });
  b.method("function TextExtent(const Text: String): TSize;", [](Call& k) {
    k.returnValue(sizeValue(textExtent(canvasOf(k), fromScript(k.string(0)))));
  });
}

void registerPictures(ClassBuilder& b) {
  b.method("procedure Draw(X, Y: Integer; Graphic: TGraphic);", [](Call& k) {
    ScriptCanvas& c = canvasOf(k);
    // The picture is drawn at its own size with its top-left at (X, Y); StretchDraw scales it into
    // the rect instead.
    const QImage picture = pictureOf(c, k.object(2));
    const QPoint at(arg(k, 0), arg(k, 1));
    c.draw([&](QPainter& p) { p.drawImage(at, picture); });
  });
  b.method("procedure StretchDraw(const Rect: TRect; Graphic: TGraphic);", [](Call& k) {
    ScriptCanvas& c = canvasOf(k);
    const QImage picture = pictureOf(c, k.object(1));
    const QRect r = rectOf(k.value(0));
    c.draw([&](QPainter& p) { p.drawImage(r, picture); });
  });
}

void registerBitmap(pascal::Engine& e) {
  auto& b = e.addClass("TBitmap", "TGraphic");
  b.method("constructor Create;", [](Call& k) { k.returnObject(new ScriptBitmap); });
  b.method("procedure Assign(Source: TPersistent);", [](Call& k) {
    pascal::Object* source = k.object(0);
    // nil is rejected here with EConvertError, while a non-nil source of another class is left to
    // checkedHost.
    if (!source) throw pascal::ScriptException("Cannot assign a nil to a TBitmap", "EConvertError");
    bitmapOf(k).assign(checkedHost<ScriptBitmap>(source).image());
  });
  // Each dimension's setter keeps the other dimension as it is.
  b.property(
      "Width", "Integer", false, [](Call& k) { k.returnOrdinal(bitmapOf(k).size().width()); },
      [](Call& k) { bitmapOf(k).setSize(arg(k, 0), bitmapOf(k).size().height()); });
  b.property(
      "Height", "Integer", false, [](Call& k) { k.returnOrdinal(bitmapOf(k).size().height()); },
      [](Call& k) { bitmapOf(k).setSize(bitmapOf(k).size().width(), arg(k, 0)); });
  b.method("procedure SetSize(AWidth, AHeight: Integer);",
           [](Call& k) { bitmapOf(k).setSize(arg(k, 0), arg(k, 1)); });
  b.property("Empty", "Boolean", true,
             [](Call& k) { k.returnOrdinal(bitmapOf(k).size().isEmpty()); });
  // Returns the bitmap's own canvas; pictureOf compares against this address to detect a bitmap
  // drawing onto itself.
  b.property("Canvas", "TCanvas", true, [](Call& k) { k.returnObject(&bitmapOf(k).canvas()); });
  b.method("procedure LoadFromFile(const FileName: String);",
           [](Call& k) { bitmapOf(k).loadFromFile(fromScript(k.string(0))); });
  b.method("procedure SaveToFile(const FileName: String);",
           [](Call& k) { bitmapOf(k).saveToFile(fromScript(k.string(0))); });
}

}  // namespace

// The engine has one class builder, which each addClass points at the new
// class: a class's members are all added before the next class.
void registerCanvasClasses(pascal::Engine& e) {
  // TGraphic gets no members; it is the parent of TBitmap and the type of the Graphic parameter in
  // Draw and StretchDraw.
  e.addClass("TGraphic", "TPersistent");
  auto& canvas = e.addClass("TCanvas", "TPersistent");
  registerStyleProperties(canvas);
  registerShapes(canvas);
  registerText(canvas);
  registerPictures(canvas);
  // Runs last because its addClass repoints the builder that canvas refers to.
  registerBitmap(e);
}

}  // namespace vx::script
