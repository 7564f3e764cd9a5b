// The image savers' encoders: PNG and JPEG through Qt's image writers, GIF
// through gif_writer.h. Each returns the file's bytes or throws
// std::runtime_error with the message the saver shows.
#pragma once

#include <string>

#include "script/ext/rgb_image.h"

namespace vx::script {

enum class ImageFormat { Jpeg, Gif, Png };

// `quality` counts for JPEG only and must be 1 to 100.
std::string encodeImage(const RgbImage& image, ImageFormat format, int quality = 0);

}  // namespace vx::script
