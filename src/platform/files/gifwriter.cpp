#include "platform/files/gifwriter.h"

#include <QByteArray>
#include <QHash>

#include <gif_lib.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace gifwriter {
namespace {

constexpr int kMaxColours = 256;
// The GIF header stores each side in 16 bits.
constexpr int kMaxSide = 0xFFFF;

struct Palette {
  std::vector<GifColorType> colours;
  int transparent = -1;  // index of the transparent entry, -1 for none
};

bool Fail(QString* error, const QString& message) {
  if (error) *error = message;
  return false;
}

bool IsClear(QRgb pixel, bool hasAlpha) { return hasAlpha && qAlpha(pixel) == 0; }

GifColorType ToGif(QRgb rgb) {
  return GifColorType{GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)),
                      GifByteType(qBlue(rgb))};
}

// Gives every pixel the index of its own colour, or returns false as soon as
// the image holds more colours than one palette can.
bool IndexExactly(const QImage& image, bool hasAlpha, Palette& palette,
                  std::vector<GifByteType>& indices) {
  QHash<QRgb, int> seen;
  const int w = image.width();
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb pixel = line[x];
      // Every fully clear pixel is the same entry whatever colour it hides.
      const QRgb key = IsClear(pixel, hasAlpha) ? 0u : (pixel | 0xFF000000u);
      auto found = seen.constFind(key);
      int index;
      if (found != seen.constEnd()) {
        index = found.value();
      } else {
        index = int(palette.colours.size());
        if (index >= kMaxColours) return false;
        seen.insert(key, index);
        if (key == 0u) {
          palette.transparent = index;
          palette.colours.push_back(GifColorType{0, 0, 0});
        } else {
          palette.colours.push_back(ToGif(key));
        }
      }
      indices[std::size_t(y) * w + x] = GifByteType(index);
    }
  }
  return true;
}

struct Channels {
  std::vector<GifByteType> red, green, blue;
};

// Moves each entry to the true mean of the pixels it stands for.
void Centre(const Channels& pixels, const std::vector<GifByteType>& index, GifColorType* map,
            int size) {
  struct Sum {
    std::uint64_t r = 0, g = 0, b = 0, n = 0;
  };
  std::vector<Sum> sums(static_cast<std::size_t>(size));
  for (std::size_t i = 0; i < index.size(); ++i) {
    Sum& sum = sums[index[i]];
    sum.r += pixels.red[i];
    sum.g += pixels.green[i];
    sum.b += pixels.blue[i];
    ++sum.n;
  }
  for (int k = 0; k < size; ++k) {
    const Sum& sum = sums[std::size_t(k)];
    if (sum.n == 0) continue;
    map[k] = GifColorType{GifByteType((sum.r + sum.n / 2) / sum.n),
                          GifByteType((sum.g + sum.n / 2) / sum.n),
                          GifByteType((sum.b + sum.n / 2) / sum.n)};
  }
}

// giflib's median cut sees only 5 bits a channel and puts each pixel in its
// box, not at its nearest entry, so it can be off by a good step. Settling
// the entries on real means and each colour on its nearest entry makes
// colours that own an entry, such as a plain white, come back exact and
// narrows the worst error.
void Refine(const Channels& pixels, std::vector<GifByteType>& index, GifColorType* map,
            int size) {
  Centre(pixels, index, map, size);
  QHash<QRgb, GifByteType> nearest;
  for (std::size_t i = 0; i < index.size(); ++i) {
    const int r = pixels.red[i], g = pixels.green[i], b = pixels.blue[i];
    const QRgb key = qRgb(r, g, b);
    auto found = nearest.constFind(key);
    if (found == nearest.constEnd()) {
      int best = 0;
      int bestDistance = INT_MAX;
      for (int k = 0; k < size; ++k) {
        const int dr = r - map[k].Red;
        const int dg = g - map[k].Green;
        const int db = b - map[k].Blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
          bestDistance = distance;
          best = k;
        }
      }
      found = nearest.insert(key, GifByteType(best));
    }
    index[i] = found.value();
  }
  Centre(pixels, index, map, size);
}

// Median cut through giflib over the visible pixels only, so clear pixels
// cost the quantiser nothing and keep one entry of their own.
bool IndexQuantised(const QImage& image, bool hasAlpha, Palette& palette,
                    std::vector<GifByteType>& indices, QString* error) {
  const int w = image.width();
  const int h = image.height();
  Channels pixels;
  std::vector<std::size_t> where;
  pixels.red.reserve(std::size_t(w) * h);
  pixels.green.reserve(std::size_t(w) * h);
  pixels.blue.reserve(std::size_t(w) * h);
  where.reserve(std::size_t(w) * h);
  bool anyClear = false;
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      if (IsClear(line[x], hasAlpha)) {
        anyClear = true;
        continue;
      }
      pixels.red.push_back(GifByteType(qRed(line[x])));
      pixels.green.push_back(GifByteType(qGreen(line[x])));
      pixels.blue.push_back(GifByteType(qBlue(line[x])));
      where.push_back(std::size_t(y) * w + x);
    }
  }

  const int wanted = anyClear ? kMaxColours - 1 : kMaxColours;
  int size = wanted;
  std::vector<GifByteType> out(where.size());
  GifColorType map[kMaxColours] = {};
  // giflib only counts pixels as width x height: one long row lets the clear
  // pixels stay out.
  if (where.empty() ||
      GifQuantizeBuffer(unsigned(where.size()), 1, &size, pixels.red.data(), pixels.green.data(),
                        pixels.blue.data(), out.data(), map) == GIF_ERROR ||
      size < 1 || size > wanted) {
    return Fail(error, QStringLiteral("The image's colours could not be reduced to 256."));
  }
  Refine(pixels, out, map, size);
  palette.colours.assign(map, map + size);
  if (anyClear) {
    palette.transparent = size;
    palette.colours.push_back(GifColorType{0, 0, 0});
    std::memset(indices.data(), palette.transparent, indices.size());
  }
  for (std::size_t i = 0; i < where.size(); ++i) indices[where[i]] = out[i];
  return true;
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    EGifCloseFile(gif, &ignored);
  }
};

int Append(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

QString GifMessage(const QString& what, int code) {
  const char* text = GifErrorString(code);
  return QStringLiteral("%1 failed: %2.").arg(what, text ? QString::fromLatin1(text)
                                                         : QStringLiteral("unknown error"));
}

bool Encode(const QImage& image, QByteArray& bytes, QString* error) {
  if (image.isNull()) return Fail(error, QStringLiteral("There is no image to write."));
  if (image.width() > kMaxSide || image.height() > kMaxSide) {
    return Fail(error, QStringLiteral("A GIF cannot be wider or taller than 65535 pixels."));
  }

  const bool hasAlpha = image.hasAlphaChannel();
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  if (argb.isNull()) return Fail(error, QStringLiteral("The image could not be converted."));

  Palette palette;
  std::vector<GifByteType> indices(std::size_t(argb.width()) * argb.height());
  if (!IndexExactly(argb, hasAlpha, palette, indices)) {
    palette = Palette();
    if (!IndexQuantised(argb, hasAlpha, palette, indices, error)) return false;
  }

  // giflib wants a power of two entries, at least two.
  int mapSize = 2;
  while (mapSize < int(palette.colours.size())) mapSize *= 2;
  palette.colours.resize(std::size_t(mapSize), GifColorType{0, 0, 0});

  int code = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, Append, &code));
  if (!gif) return Fail(error, GifMessage(QStringLiteral("Starting the GIF"), code));
  EGifSetGifVersion(gif.get(), true);

  ColorMapObject* map = GifMakeMapObject(mapSize, palette.colours.data());
  if (!map) return Fail(error, QStringLiteral("There was no memory for the colour table."));
  const int screen = EGifPutScreenDesc(gif.get(), argb.width(), argb.height(), 8, 0, map);
  GifFreeMapObject(map);
  if (screen == GIF_ERROR) {
    return Fail(error, GifMessage(QStringLiteral("Writing the GIF header"), gif->Error));
  }

  if (palette.transparent >= 0) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = palette.transparent;
    GifByteType block[4];
    const std::size_t length = EGifGCBToExtension(&control, block);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), block) == GIF_ERROR) {
      return Fail(error, GifMessage(QStringLiteral("Writing the transparency"), gif->Error));
    }
  }

  if (EGifPutImageDesc(gif.get(), 0, 0, argb.width(), argb.height(), false, nullptr) ==
      GIF_ERROR) {
    return Fail(error, GifMessage(QStringLiteral("Writing the image header"), gif->Error));
  }
  for (int y = 0; y < argb.height(); ++y) {
    if (EGifPutLine(gif.get(), indices.data() + std::size_t(y) * argb.width(), argb.width()) ==
        GIF_ERROR) {
      return Fail(error, GifMessage(QStringLiteral("Writing the pixels"), gif->Error));
    }
  }

  code = 0;
  // giflib frees the handle whatever the outcome.
  if (EGifCloseFile(gif.release(), &code) == GIF_ERROR) {
    return Fail(error, GifMessage(QStringLiteral("Finishing the GIF"), code));
  }
  return true;
}

}  // namespace

QByteArray EncodeGif(const QImage& image, QString* error) {
  QByteArray bytes;
  return Encode(image, bytes, error) ? bytes : QByteArray();
}

}  // namespace gifwriter
