// A script bitmap's pixels as the image savers take them.
#pragma once

#include <cstdint>
#include <vector>

namespace vx::script {

// 0xAARRGGBB per pixel, rows top to bottom, width * height entries.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool valid() const {
    return width > 0 && height > 0 && pixels.size() == size_t(width) * size_t(height);
  }
};

}  // namespace vx::script
