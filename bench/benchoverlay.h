/*
 * Builds the overlay the benchmarks time and turns its guides on. FactoryOverlay resets every
 * shared setting, applies the factory varid and the requested grid size, and makes an overlay with
 * a fresh picture and mask of that size. EveryGuideOn then sets every diagonal and spiral flag and
 * the data points on the shared settings that overlay draws from. The overlay is published through
 * ControlModule::o while the caller keeps ownership, so callers set that pointer back to null
 * before the overlay goes.
 */
#pragma once
// The guide overlay the benchmarks measure: factory settings at a given size,
// and every guide switched on.

#include "app/controlmodule.h"
#include "app/factorygridsettings.h"
#include "overlay/myoverlay.h"
#include "platform/pixels/picture.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace benchoverlay {

namespace CM = ControlModule;

inline std::unique_ptr<MyOverlay> FactoryOverlay(std::int64_t w, std::int64_t h) {
  // InitGlobals runs first because it clears o and the pictures and resets the grid to 324 by 200;
  // the lines after it override those values.
  CM::InitGlobals();
  CM::Varid = FactoryGridSettings::Varid;
  CM::Aspect = 0;
  CM::GridWidth = w;
  CM::GridHeight = h;
  auto overlay = std::make_unique<MyOverlay>(0, 0, w, h, false, true);
  overlay->GridColor = 0xFF0000;
  overlay->SetPict(Picture::Make(w, h));
  overlay->SetMask(Picture::MakeMask(w, h));
  // ControlModule::o only borrows the overlay, and it is set only after the picture and mask are
  // in place.
  CM::o = overlay.get();
  return overlay;
}

inline void EveryGuideOn() {
  CM::LineCount = 7;
  CM::DataXYPoints = true;
  // All 22 figure flags are set: fourteen diagonals and eight spirals. Each is set to 1, the value
  // the preset tables use to select.
  for (auto* flag : {&CM::DiagCust1, &CM::DiagCust2, &CM::DiagCust3, &CM::DiagCust4, &CM::DiagCust5,
                     &CM::DiagCust1F, &CM::DiagCust2F, &CM::DiagCust3F, &CM::DiagCust4F, &CM::DiagCust5F,
                     &CM::DiagCustX, &CM::DiagCustXF, &CM::DiagCustI, &CM::DiagCustIF, &CM::SpiralCustULCW,
                     &CM::SpiralCustULCCW, &CM::SpiralCustURCW, &CM::SpiralCustURCCW, &CM::SpiralCustLRCW,
                     &CM::SpiralCustLRCCW, &CM::SpiralCustLLCW, &CM::SpiralCustLLCCW})
    *flag = 1;
  // The factory state has only arcs on, so rectangle and focal are switched on here as well.
  CM::SpiralCustomArcs = CM::SpiralCustomRect = CM::SpiralCustomFocal = true;
}

// The two screen sizes every benchmark runs at.
inline void ScreenSizes(benchmark::internal::Benchmark* b) {
  // Each benchmark that applies this runs twice, at 1920x1080 and at 3840x2160, and reports its
  // times in milliseconds.
  b->ArgNames({"w", "h"})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

}  // namespace benchoverlay
