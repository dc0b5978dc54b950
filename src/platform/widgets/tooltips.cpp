#include "platform/widgets/tooltips.h"

#include <QFontMetrics>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace tooltips {

namespace {

// Characters on one line of a long tooltip.
constexpr int kReadableLine = 60;

}  // namespace

void Set(QWidget* widget, const QString& text) {
  const QFontMetrics metrics(QToolTip::font());
  const int width = kReadableLine * metrics.averageCharWidth();
  if (metrics.horizontalAdvance(text) <= width) {
    widget->setToolTip(text);
    return;
  }
  // A table cell is what holds a width in Qt's rich text.
  widget->setToolTip(QStringLiteral("<table width=%1><tr><td style='white-space:pre-wrap'>%2</td></tr></table>")
                         .arg(width)
                         .arg(text.toHtmlEscaped()));
}

}  // namespace tooltips
