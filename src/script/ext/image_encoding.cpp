// Image encoding by format.
#include "script/ext/image_encoding.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <stdexcept>

#include "script/ext/gif_writer.h"
#include "text/sjis.h"

namespace vx::script {

std::string encodeImage(const RgbImage& image, ImageFormat format, int quality) {
  // Quality is checked before the image, and only for JPEG. GIF and PNG ignore it.
  if (format == ImageFormat::Jpeg && (quality < 1 || quality > 100))
    throw std::runtime_error("Quality の有効値は 1 から 100 です。");
  if (!image.valid()) throw std::runtime_error("Bitmap が不正です。");
  if (format == ImageFormat::Gif) return encodeGif(image);
  // QImage wraps the pixel vector without copying it and reads each uint32 as 0xAARRGGBB, with 4
  // bytes per pixel to a row.
  QImage q(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
           image.width * 4, QImage::Format_ARGB32);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format == ImageFormat::Jpeg ? "jpeg" : "png");
  if (format == ImageFormat::Jpeg) writer.setQuality(quality);
  // Qt's error text becomes the exception message.
  if (!writer.write(q)) throw std::runtime_error(writer.errorString().toStdString());
  return buffer.data().toStdString();
}

}  // namespace vx::script
