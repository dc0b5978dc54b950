/*
 * Makes one horizontal slider in the dialog from a SliderDesign, setting its range, value and
 * steps before the change handler is connected.
 */
#include "dialogs/frame/dialogslider.h"

QSlider* AddSlider(QWidget* dialog, const SliderDesign& design, std::function<void()> valueChanged) {
  auto* slider = new QSlider(Qt::Horizontal, dialog);
  slider->setGeometry(design.left, design.top, design.width, design.height);
  // The minimum is always 0; only the maximum comes from the design.
  slider->setRange(0, design.maximum);
  slider->setValue(design.value);
  slider->setSingleStep(1);
  slider->setPageStep(20);
  slider->setTracking(true);
  slider->setTickPosition(QSlider::NoTicks);
  // Connected after the design value is set: building applies nothing.
  QObject::connect(slider, &QSlider::valueChanged, dialog, std::move(valueChanged));
  return slider;
}
