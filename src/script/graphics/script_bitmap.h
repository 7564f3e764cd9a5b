// TBitmap: an image scripts make, size, draw on through its canvas, load
// and save. The canvas belongs to the bitmap and draws into its image.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "script/graphics/script_canvas.h"

namespace vx::script {

class ScriptBitmap : public pascal::Object {
 public:
  ScriptBitmap();
  ~ScriptBitmap() override;

  const QImage& image() const { return image_; }
  // Width and height as set; a picture with a side of 0 has no image.
  QSize size() const { return size_; }
  ScriptCanvas& canvas() { return *canvas_; }

  // Keeps what fits of the old picture; new area is white. A negative side
  // counts as 0; a picture larger than kMaxBitmapBytes raises
  // EOutOfResources.
  void setSize(int width, int height);
  void assign(const QImage& image);
  // Raises EFOpenError for a file that cannot be read, EInvalidGraphic for
  // one that holds no picture.
  void loadFromFile(const QString& fileName);
  // Always a BMP file, whatever the name's extension; EFCreateError when
  // it cannot be written.
  void saveToFile(const QString& fileName) const;

 private:
  QSize size_{0, 0};
  QImage image_;
  std::unique_ptr<ScriptCanvas> canvas_;
};

// Large enough for any screen-sized picture, small enough that a script's
// mistaken size cannot take the machine's memory.
inline constexpr qsizetype kMaxBitmapBytes = qsizetype(256) << 20;

}  // namespace vx::script
