#pragma once
// A swatch of the line colour inside a one-pixel frame.

#include <QWidget>

class ColorSwatch : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
