// GIF encoding on giflib. An image of at most 256 colours keeps its exact
// colours; a richer one is reduced to a 256-colour palette by median cut
// (giflib's quantizer), which keeps photographs and gradients smooth.
#pragma once

#include <string>

#include "script/ext/rgb_image.h"

namespace vx::script {

// The GIF file's bytes; throws std::runtime_error when giflib fails.
std::string encodeGif(const RgbImage& image);

}  // namespace vx::script
