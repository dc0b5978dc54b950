// How a full redraw of a screen-sized overlay, and the composition of what its
// window shows, compare with painting one surface once: the fill is the
// floor, the rest should stay a small multiple. Offscreen, without the way to
// the screen (that is window_bench.cpp).

#include <QApplication>
#include <benchmark/benchmark.h>

#include "benchoverlay.h"

using benchoverlay::EveryGuideOn;
using benchoverlay::FactoryOverlay;
using benchoverlay::ScreenSizes;

namespace {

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
  for (auto _ : state) {
    overlay->Redraw();
    overlay->UpdateNow();
  }
  ControlModule::o = nullptr;
}

void BM_RedrawAll(benchmark::State& state) {
  auto overlay = FactoryOverlay(state.range(0), state.range(1));
  EveryGuideOn();
  for (auto _ : state) {
    overlay->Redraw();
    overlay->UpdateNow();
  }
  ControlModule::o = nullptr;
}

void BM_ResizeStep(benchmark::State& state) {
  auto overlay = FactoryOverlay(state.range(0), state.range(1));
  int step = 1;
  for (auto _ : state) {
    overlay->ResizeGrid(step, step);
    overlay->UpdateNow();
    step = -step;
  }
  ControlModule::o = nullptr;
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
