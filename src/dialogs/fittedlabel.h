#pragma once
// A label sized for its design: the designs fit their captions to Tahoma and
// the Mac system font, which draw narrower than most Linux sans fonts, and
// some labels get longer texts while the program runs. So the label steps its
// font down a pixel at a time until its text fits its width.

#include <QLabel>

class FittedLabel : public QLabel {
 public:
  FittedLabel(const QString& text, int designPixelSize, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int designPixelSize_;
};
