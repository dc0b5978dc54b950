#pragma once
// The horizontal sliders of the transparency and options dialogs: a range
// from 0, a design value, a line step of 1 and a page step of 20, no tick
// marks, and every value reported while the slider is dragged.

#include <QSlider>
#include <functional>

struct SliderDesign {
  int left, top, width, height;
  int maximum;
  int value;
};

// The handler runs on every change of the value, by the user or by code.
QSlider* AddSlider(QWidget* dialog, const SliderDesign& design, std::function<void()> valueChanged);
