/*
 * Gives the aspect factor for an aspect text. A text that names an entry of a fixed table gets
 * that entry's value; any other text is read as a number, in float precision.
 */
#include "controlwindow/aspectzaziztable.h"

#include "app/controlmodule.h"
#include "platform/numbers/numbers.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace CM = ControlModule;

double AspectZazizValue(const QString& text) {
  // Names match without regard to case, and the first match wins. Each value is a float, so its
  // widened double is near the ratio but not exact.
  const std::pair<const QString&, float> table[] = {
      {CM::WordVariable2, 0.0f},       {CM::Word1Phi, 0.618034f},       {CM::Word11, 1.0f},
      {CM::WordDigital3x2, 2.0f / 3},  {CM::WordDigital4x3, 0.75f},     {CM::WordDigital16x9, 0.5625f},
      {CM::WordDigital16x10, 0.625f},  {CM::WordPhoto4x6, 4.0f / 6},    {CM::WordPhoto5x7, 5.0f / 7},
      {CM::WordPhoto8x10, 0.8f},       {CM::WordPhoto11x14, 11.0f / 14}, {CM::WordPaper3x5, 0.6f},
      {CM::WordPaper85x11, 8.5f / 11}, {CM::WordPaper85x14, 8.5f / 14}, {CM::WordPaper11x17, 11.0f / 17},
      {CM::WordPaperA4, 70.0f / 99},
  };
  for (const auto& [name, value] : table)
    if (text.compare(name, Qt::CaseInsensitive) == 0) return value;
  // Held inside float's range: a wider number would not fit the 32-bit store.
  const double typed = numbers::Val(text);
  // Example: a typed 1e40 is clamped to the largest float before the cast.
  return static_cast<float>(std::clamp<double>(typed, std::numeric_limits<float>::lowest(),
                                               std::numeric_limits<float>::max()));
}
