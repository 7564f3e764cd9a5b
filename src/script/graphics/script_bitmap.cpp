/*
 * Holds a bitmap's picture as an RGB32 QImage together with a separately recorded size, and draws
 * into it through a canvas whose surface refers to the image_ member itself. Whatever setSize,
 * assign or loadFromFile put into image_ is therefore what the canvas draws on next. Sizes and
 * file headers are checked against kMaxBitmapBytes, at four bytes a pixel, before any pixels are
 * allocated.
 */
#include "script/graphics/script_bitmap.h"

#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <algorithm>

#include "script/graphics/script_text.h"

namespace vx::script {

namespace {

using pascal::ScriptException;

class ImageSurface : public CanvasSurface {
 public:
  explicit ImageSurface(QImage& image) : image_(image) {}
  QImage* backingImage() override { return &image_; }

 private:
  QImage& image_;
};

std::string quoted(const QString& fileName) { return "\"" + toScript(fileName) + "\""; }

}  // namespace

// canvas_ is declared after image_, so image_ already exists when the surface takes its reference,
// and canvas_ is destroyed before it.
ScriptBitmap::ScriptBitmap() : canvas_(std::make_unique<ScriptCanvas>(std::make_unique<ImageSurface>(image_))) {}

ScriptBitmap::~ScriptBitmap() = default;

void ScriptBitmap::setSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (QSize(width, height) == size_) return;
  // The product is formed in 64 bits so it cannot overflow. Example: 10000 x 10000 x 4 =
  // 400,000,000 bytes, which is above 268,435,456, so this raises before size_ changes.
  if (qint64(width) * height * 4 > kMaxBitmapBytes)
    throw ScriptException("Out of system resources", "EOutOfResources");
  size_ = QSize(width, height);
  // A zero side still records the size but drops the pixels; draw then finds a null image and
  // draws nothing.
  if (width == 0 || height == 0) {
    image_ = QImage();
    return;
  }
  QImage sized(width, height, QImage::Format_RGB32);
  if (sized.isNull()) throw ScriptException("Out of system resources", "EOutOfResources");
  sized.fill(Qt::white);
  // The old picture is pasted at the top-left; whatever lies beyond the new size is clipped, and
  // uncovered area stays white.
  if (!image_.isNull()) {
    QPainter p(&sized);
    p.drawImage(QPoint(0, 0), image_);
  }
  image_ = std::move(sized);
}

void ScriptBitmap::assign(const QImage& image) {
  image_ = image.convertToFormat(QImage::Format_RGB32);
  size_ = image_.size();
}

void ScriptBitmap::loadFromFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw ScriptException("Cannot open file " + quoted(fileName) + ". " +
                              toScript(file.errorString()),
                          "EFOpenError");
  QImageReader reader(&file);
  const QSize size = reader.size();
  // The header size is checked before decoding. When the reader cannot tell the size, the QSize is
  // invalid and only the decode itself can fail.
  if (size.isValid() && qint64(size.width()) * size.height() * 4 > kMaxBitmapBytes)
    throw ScriptException("Out of system resources", "EOutOfResources");
  QImage loaded = reader.read();
  if (loaded.isNull()) throw ScriptException("Bitmap image is not valid", "EInvalidGraphic");
  assign(loaded);
}

void ScriptBitmap::saveToFile(const QString& fileName) const {
  QSaveFile file(fileName);
  const bool written =
      file.open(QIODevice::WriteOnly) && image_.save(&file, "BMP") && file.commit();
  if (!written)
    throw ScriptException("Cannot create file " + quoted(fileName) + ". " +
                              toScript(file.errorString()),
                          "EFCreateError");
}

}  // namespace vx::script
