#pragma once
// A guide overlay with fresh settings, drawn into offscreen surfaces.

#include "app/controlmodule.h"
#include "app/factorygridsettings.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/keyboard.h"

#include <gtest/gtest.h>
#include <memory>

class OverlayFixture : public ::testing::Test {
 protected:
  static constexpr Color kLine = 0xFF0000;
  static constexpr Color kBlack = 0x000000;
  static constexpr Color kWhite = 0xFFFFFF;

  void SetUp() override {
    ControlModule::InitGlobals();
    ControlModule::Varid = FactoryGridSettings::Varid;
    ControlModule::Aspect = FactoryGridSettings::Aspect;
    keyboard::SetControlKeyForTesting(false);
    MakeOverlay(324, 200, 0);
  }

  void TearDown() override {
    ControlModule::o = nullptr;
    keyboard::UseLiveKeyboard();
  }

  // An overlay of the grid's size plus the border on every side.
  void MakeOverlay(std::int64_t gridWidth, std::int64_t gridHeight, std::int64_t border) {
    namespace CM = ControlModule;
    CM::Border = border;
    CM::GridXYOrigin = border - CM::Brush / 2;
    CM::GridWidth = gridWidth;
    CM::GridHeight = gridHeight;
    const std::int64_t w = gridWidth + 2 * border;
    const std::int64_t h = gridHeight + 2 * border;
    overlay = std::make_unique<MyOverlay>(100, 100, w, h, false, true);
    overlay->GridColor = kLine;
    overlay->SetPict(Picture::Make(w, h));
    overlay->SetMask(Picture::MakeMask(w, h));
    CM::o = overlay.get();
  }

  Color PictureAt(std::int64_t x, std::int64_t y) const { return overlay->Pict()->Pixel(x, y); }
  Color MaskAt(std::int64_t x, std::int64_t y) const { return overlay->Mask()->Pixel(x, y); }
  // A guide pixel: line colour on the picture, black on the mask.
  bool IsGuide(std::int64_t x, std::int64_t y) const { return PictureAt(x, y) == kLine && MaskAt(x, y) == kBlack; }

  std::unique_ptr<MyOverlay> overlay;
};
