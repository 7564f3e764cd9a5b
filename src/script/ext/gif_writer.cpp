// GIF encoding.
#include "script/ext/gif_writer.h"

#include <gif_lib.h>

#include <map>
#include <optional>
#include <memory>
#include <stdexcept>

namespace vx::script {

namespace {

// Pairs the colour table with one palette index per pixel, in the same row-major order as the
// pixels.
struct Palette {
  std::vector<GifColorType> colours;
  std::vector<GifByteType> indices;
};

// The exact palette, or nullopt when the image has more than 256 colours.
std::optional<Palette> exactPalette(const RgbImage& img) {
  // Indices are given in order of first appearance, and the top byte is masked off. For example,
  // the pixels red, blue, red give the colours [red, blue] and the indices [0, 1, 0].
  std::map<uint32_t, GifByteType> seen;
  Palette p;
  p.indices.reserve(img.pixels.size());
  for (uint32_t px : img.pixels) {
    uint32_t rgb = px & 0xFFFFFF;
    auto it = seen.find(rgb);
    if (it == seen.end()) {
      // Meeting a 257th distinct colour abandons the exact palette.
      if (seen.size() == 256) return std::nullopt;
      it = seen.emplace(rgb, GifByteType(seen.size())).first;
      p.colours.push_back({GifByteType(rgb >> 16), GifByteType(rgb >> 8), GifByteType(rgb)});
    }
    p.indices.push_back(it->second);
  }
  return p;
}

// Median cut alone leaves errors of 30 levels on smooth gradients; a few
// rounds of k-means (Lloyd) from its palette bring them near the palette's
// spacing. The work is on a histogram of 15-bit colours, so it does not grow
// with the image.
constexpr int kRefineRounds = 4;

// Holds the summed, then averaged, colour of the pixels in one 15-bit cell, their count as the
// weight, and the palette index it maps to.
struct Bin {
  double r = 0, g = 0, b = 0, weight = 0;
  int nearest = 0;
};

// Keeps the top five bits of red, green and blue. For example, 0xFF8040 gives 31, 16 and 8, so
// 31<<10 | 16<<5 | 8 = 32264.
size_t binOf(uint32_t px) {
  return size_t((px >> 19 & 31) << 10 | (px >> 11 & 31) << 5 | (px >> 3 & 31));
}

// Squared RGB distance. The strict < keeps the lowest index on ties, and an empty palette gives 0.
int nearestColour(const std::vector<GifColorType>& colours, double r, double g, double b) {
  int best = 0;
  double bestD = 1e30;
  for (size_t k = 0; k < colours.size(); ++k) {
    double dr = r - colours[k].Red, dg = g - colours[k].Green, db = b - colours[k].Blue;
    double d = dr * dr + dg * dg + db * db;
    if (d < bestD) bestD = d, best = int(k);
  }
  return best;
}

void refine(const RgbImage& img, Palette& p) {
  std::vector<Bin> bins(1 << 15);
  for (uint32_t px : img.pixels) {
    Bin& bin = bins[binOf(px)];
    bin.r += px >> 16 & 255, bin.g += px >> 8 & 255, bin.b += px & 255, bin.weight += 1;
  }
  std::vector<Bin*> used;
  for (Bin& bin : bins)
    if (bin.weight > 0) {
      // Sums become mean colours here. Only non-empty cells are kept in `used`, so the rounds
      // below skip the unused part of the 32768 cells.
      bin.r /= bin.weight, bin.g /= bin.weight, bin.b /= bin.weight;
      used.push_back(&bin);
    }
  // Each round assigns every cell to its nearest colour, then moves each colour to the weighted
  // mean of its cells. A colour with no cells keeps its old value, and + 0.5 rounds to the nearest
  // level.
  for (int round = 0; round < kRefineRounds; ++round) {
    std::vector<Bin> sums(p.colours.size());
    for (Bin* bin : used) {
      bin->nearest = nearestColour(p.colours, bin->r, bin->g, bin->b);
      Bin& s = sums[size_t(bin->nearest)];
      s.r += bin->r * bin->weight, s.g += bin->g * bin->weight, s.b += bin->b * bin->weight,
          s.weight += bin->weight;
    }
    for (size_t k = 0; k < sums.size(); ++k)
      if (sums[k].weight > 0)
        p.colours[k] = {GifByteType(sums[k].r / sums[k].weight + 0.5),
                        GifByteType(sums[k].g / sums[k].weight + 0.5),
                        GifByteType(sums[k].b / sums[k].weight + 0.5)};
  }
  // Assigns the cells again after the last move, so the indices refer to the final palette.
  for (Bin* bin : used) bin->nearest = nearestColour(p.colours, bin->r, bin->g, bin->b);
  // Every pixel takes its cell's index, so pixels are mapped by the cell's mean rather than by
  // their own exact colour.
  for (size_t i = 0; i < img.pixels.size(); ++i)
    p.indices[i] = GifByteType(bins[binOf(img.pixels[i])].nearest);
}

Palette medianCut(const RgbImage& img) {
  const size_t n = img.pixels.size();
  // giflib's quantizer takes the three channels as separate planes.
  std::vector<GifByteType> r(n), g(n), b(n);
  for (size_t i = 0; i < n; ++i) {
    r[i] = GifByteType(img.pixels[i] >> 16);
    g[i] = GifByteType(img.pixels[i] >> 8);
    b[i] = GifByteType(img.pixels[i]);
  }
  Palette p;
  p.colours.resize(256);
  p.indices.resize(n);
  // An in-out argument: the requested palette size goes in, and the number of colours actually
  // produced comes back. The palette is shrunk to that number below.
  int size = 256;
  if (GifQuantizeBuffer(unsigned(img.width), unsigned(img.height), &size, r.data(), g.data(),
                        b.data(), p.indices.data(), p.colours.data()) == GIF_ERROR)
    throw std::runtime_error("GIF の減色に失敗しました。");
  p.colours.resize(size_t(size));
  refine(img, p);
  return p;
}

// This is giflib's output callback. UserData is the std::string handed to EGifOpen, and returning
// len reports that every byte was taken.
int appendBytes(GifFileType* gif, const GifByteType* data, int len) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(data), size_t(len));
  return len;
}

}  // namespace

std::string encodeGif(const RgbImage& image) {
  if (!image.valid()) throw std::runtime_error("Bitmap が空です。");
  std::optional<Palette> exact = exactPalette(image);
  // Exact colours win whenever there are at most 256 of them. Only richer images are quantized.
  Palette p = exact ? std::move(*exact) : medianCut(image);
  // giflib wants a power-of-two palette size.
  int bits = 1;
  while ((1 << bits) < int(p.colours.size())) ++bits;
  // Padding uses the smallest power of two of at least two entries. For example, 3 colours give 2
  // bits and 4 entries, and 1 colour gives 1 bit and 2 entries; the new entries are black.
  p.colours.resize(size_t(1) << bits, GifColorType{0, 0, 0});

  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, appendBytes, &error);
  if (!gif) throw std::runtime_error("GIF を作成できません。");
  // The map is freed on every path, including the throws below.
  std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
      GifMakeMapObject(int(p.colours.size()), p.colours.data()), GifFreeMapObject);
  // A null map stops the chain before any write. No local colour map is given, so the image uses
  // the global palette, not interlaced.
  bool ok = map &&
            EGifPutScreenDesc(gif, image.width, image.height, bits, 0, map.get()) != GIF_ERROR &&
            EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) != GIF_ERROR;
  // Writes one row of indices at a time and stops at the first failure.
  for (int y = 0; ok && y < image.height; ++y)
    ok = EGifPutLine(gif, p.indices.data() + size_t(y) * size_t(image.width), image.width) !=
         GIF_ERROR;
  // The file is closed even after a failure, so the giflib handle is always released.
  if (EGifCloseFile(gif, &error) == GIF_ERROR) ok = false;
  if (!ok) throw std::runtime_error("GIF を書き出せません。");
  return out;
}

}  // namespace vx::script
