// How a full redraw of a screen-sized overlay compares with painting one
// surface once: the fill is the floor, the rest should stay a small multiple.

#include "app/controlmodule.h"
#include "app/factorygridsettings.h"
#include "overlay/myoverlay.h"
#include "platform/picture.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace CM = ControlModule;

namespace {

std::unique_ptr<MyOverlay> FactoryOverlay(std::int64_t w, std::int64_t h) {
  CM::InitGlobals();
  CM::Varid = FactoryGridSettings::Varid;
  CM::Aspect = 0;
  CM::GridWidth = w;
  CM::GridHeight = h;
  auto overlay = std::make_unique<MyOverlay>(0, 0, w, h, false, true);
  overlay->GridColor = 0xFF0000;
  overlay->SetPict(Picture::Make(w, h));
  overlay->SetMask(Picture::MakeMask(w, h));
  CM::o = overlay.get();
  return overlay;
}

void EveryGuideOn() {
  CM::LineCount = 7;
  CM::DataXYPoints = true;
  for (auto* flag : {&CM::DiagCust1, &CM::DiagCust2, &CM::DiagCust3, &CM::DiagCust4, &CM::DiagCust5,
                     &CM::DiagCust1F, &CM::DiagCust2F, &CM::DiagCust3F, &CM::DiagCust4F, &CM::DiagCust5F,
                     &CM::DiagCustX, &CM::DiagCustXF, &CM::DiagCustI, &CM::DiagCustIF, &CM::SpiralCustULCW,
                     &CM::SpiralCustULCCW, &CM::SpiralCustURCW, &CM::SpiralCustURCCW, &CM::SpiralCustLRCW,
                     &CM::SpiralCustLRCCW, &CM::SpiralCustLLCW, &CM::SpiralCustLLCCW})
    *flag = 1;
  CM::SpiralCustomArcs = CM::SpiralCustomRect = CM::SpiralCustomFocal = true;
}

void BM_SurfaceFill(benchmark::State& state) {
  Picture picture(state.range(0), state.range(1));
  Graphics& g = picture.Surface();
  g.ForeColor = 0x123456;
  for (auto _ : state) {
    g.FillRect(0, 0, g.Width(), g.Height());
    benchmark::DoNotOptimize(picture.Image().constBits());
  }
}

void BM_RedrawFactory(benchmark::State& state) {
  auto overlay = FactoryOverlay(state.range(0), state.range(1));
  for (auto _ : state) overlay->Redraw();
  CM::o = nullptr;
}

void BM_RedrawAll(benchmark::State& state) {
  auto overlay = FactoryOverlay(state.range(0), state.range(1));
  EveryGuideOn();
  for (auto _ : state) overlay->Redraw();
  CM::o = nullptr;
}

void BM_ResizeStep(benchmark::State& state) {
  auto overlay = FactoryOverlay(state.range(0), state.range(1));
  int step = 1;
  for (auto _ : state) {
    overlay->ResizeGrid(step, step);
    step = -step;
  }
  CM::o = nullptr;
}

void ScreenSizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h"})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_SurfaceFill)->Apply(ScreenSizes);
BENCHMARK(BM_RedrawFactory)->Apply(ScreenSizes);
BENCHMARK(BM_RedrawAll)->Apply(ScreenSizes);
BENCHMARK(BM_ResizeStep)->Apply(ScreenSizes);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
