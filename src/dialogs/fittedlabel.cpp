#include "dialogs/fittedlabel.h"

#include <QFontMetrics>

namespace {
// Below this a caption is no longer readable; it is clipped instead.
constexpr int kSmallestPixelSize = 8;
}  // namespace

FittedLabel::FittedLabel(const QString& text, int designPixelSize, QWidget* parent)
    : QLabel(text, parent), designPixelSize_(designPixelSize) {}

void FittedLabel::paintEvent(QPaintEvent* event) {
  // Fitted at paint time because QLabel::setText is not virtual and writers
  // of the figure labels only set the text and repaint.
  QFont fitted = font();
  int size = designPixelSize_;
  fitted.setPixelSize(size);
  const int room = contentsRect().width();
  while (size > kSmallestPixelSize && QFontMetrics(fitted).horizontalAdvance(text()) > room)
    fitted.setPixelSize(--size);
  // Changing the font schedules one more paint, which then finds it equal.
  if (fitted != font()) setFont(fitted);
  QLabel::paintEvent(event);
}
