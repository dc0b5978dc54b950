#pragma once
// One row of the overlay's picture seen through its mask, as ShownImage
// composes it: readers of the mask's greys and the picture's colours in each
// format the surfaces take, and the composition of a row from them.

#include "platform/pixels/shownimage.h"

#include <QRgb>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace shownrow {

using Run = ShownImage::Run;

// The grey of a mask pixel: one byte, or the mean of a 32-bit colour's
// channels. Only pure white reaches 255.
struct GreyMask {
  const uchar* line;
  int operator()(int x) const { return line[x]; }
  // The first pixel from x on that is (or is not) white. Eight (with SSE2
  // sixteen) pixels are read at a time and the one sought found by its bit
  // position, as runs are short and a byte-by-byte search mispredicts at
  // every end.
  int SkipWhite(int x, int w) const {
#ifdef __SSE2__
    for (; x + 16 <= w; x += 16)
      if (const unsigned notWhite = ~WhiteBits(x) & 0xFFFFu) return x + std::countr_zero(notWhite);
#endif
    for (; x + 8 <= w; x += 8) {
      const std::uint64_t notWhite = ~Eight(x);
      if (notWhite) return x + std::countr_zero(notWhite) / 8;
    }
    while (x < w && line[x] == 255) ++x;
    return x;
  }
  int SkipNotWhite(int x, int w) const {
#ifdef __SSE2__
    for (; x + 16 <= w; x += 16)
      if (const unsigned white = WhiteBits(x)) return x + std::countr_zero(white);
#endif
    constexpr std::uint64_t kLow = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    for (; x + 8 <= w; x += 8) {
      // A white byte is a zero byte of the complement; the lowest one found
      // this way is exact.
      const std::uint64_t v = ~Eight(x);
      const std::uint64_t zeroBytes = (v - kLow) & ~v & kHigh;
      if (zeroBytes) return x + std::countr_zero(zeroBytes) / 8;
    }
    while (x < w && line[x] != 255) ++x;
    return x;
  }
#ifdef __SSE2__
  // One bit for each of the sixteen pixels from x on, set where it is white.
  unsigned WhiteBits(int x) const {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8(-1))));
  }
#endif
  std::uint64_t Eight(int x) const {
    std::uint64_t eight;
    std::memcpy(&eight, line + x, sizeof eight);
    return eight;
  }
};
struct ColourMask {
  const QRgb* line;
  int operator()(int x) const { return (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) / 3; }
  int SkipWhite(int x, int w) const {
    while (x < w && (line[x] & 0xFFFFFFu) == 0xFFFFFFu) ++x;
    return x;
  }
  int SkipNotWhite(int x, int w) const {
    while (x < w && (line[x] & 0xFFFFFFu) != 0xFFFFFFu) ++x;
    return x;
  }
};

// A mask of one byte a pixel that indexes a table of colours, each read as
// its grey.
struct IndexedMask {
  const uchar* line;
  const uchar* greys;
  int operator()(int x) const { return greys[line[x]]; }
  int SkipWhite(int x, int w) const {
    while (x < w && greys[line[x]] == 255) ++x;
    return x;
  }
  int SkipNotWhite(int x, int w) const {
    while (x < w && greys[line[x]] != 255) ++x;
    return x;
  }
};

// The colours of a picture row: 32-bit, or one byte a pixel indexing a
// table. The row a few below is fetched while this one is composed: the
// guides of the rows below lie near this row's, their pixels far apart in
// memory.
struct DirectColours {
  const QRgb* line;
  const QRgb* ahead;
  QRgb operator()(int x) const { return line[x]; }
  void FetchAhead(int x) const { __builtin_prefetch(ahead + x); }
};
struct IndexedColours {
  const uchar* line;
  const uchar* ahead;
  const QRgb* table;
  QRgb operator()(int x) const { return table[line[x]]; }
  void FetchAhead(int x) const { __builtin_prefetch(ahead + x); }
};

// A mask row with parts hidden, which read as white: runs of hidden pixels,
// left to right and apart, passed in the order the row is searched.
template <class Mask>
struct HiddenMask {
  Mask mask;
  const Run* hidden;
  const Run* hiddenEnd;
  int operator()(int x) const { return mask(x); }
  int SkipWhite(int x, int w) {
    for (;;) {
      x = mask.SkipWhite(x, w);
      while (hidden != hiddenEnd && hidden->right <= x) ++hidden;
      if (hidden == hiddenEnd || x < hidden->left) return x;
      x = hidden->right;
    }
  }
  // Only ever asked from a pixel that shows, so before the next hidden run.
  int SkipNotWhite(int x, int w) {
    const int end = mask.SkipNotWhite(x, w);
    return hidden != hiddenEnd ? std::min(end, hidden->left) : end;
  }
};

// One row: where the mask is not white, the picture's colour with alpha =
// 255 - the mask's grey, premultiplied. Appends the runs of those pixels,
// writes their colours one after another to colours, and reports the span
// of each run that differs from the last image's row in scratch, whose
// pixels it takes out (sets to zero); without scratch, when the image is
// not compared, it reports nothing. Returns the number of colours.
template <class Colours, class Mask, class Changed>
int ComposeRow(Colours src, Mask mask, int w, QRgb* scratch, std::vector<Run>& runs, QRgb* colours, Changed changed) {
  QRgb* out = colours;
  // Guides and bands are drawn in one colour through one grey: the last
  // pixel's blend is mostly the next one's too.
  int lastGrey = 255;
  QRgb lastColour = 0;
  QRgb lastShown = 0;
  for (int left = mask.SkipWhite(0, w); left < w;) {
    const int right = mask.SkipNotWhite(left, w);
    src.FetchAhead(left);
    int first = -1;
    int last = -1;
    for (int x = left; x < right; ++x) {
      const int g = mask(x);
      const QRgb c = src(x);
      if (g != lastGrey || c != lastColour) {
        lastGrey = g;
        lastColour = c;
        lastShown = g == 0 ? (c | 0xFF000000u) : qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), 255 - g));
      }
      const QRgb shown = lastShown;
      *out++ = shown;
      if (!scratch) continue;
      if (scratch[x] != shown) {
        if (first < 0) first = x;
        last = x;
      }
      scratch[x] = 0;
    }
    if (first >= 0) changed(first, last + 1);
    runs.push_back({left, right});
    left = mask.SkipWhite(right, w);
  }
  return static_cast<int>(out - colours);
}

}  // namespace shownrow
