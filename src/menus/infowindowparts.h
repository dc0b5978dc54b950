#pragma once
// What the About, offers and Instructions windows build alike: a document
// window with close and minimise boxes but no zoom box, labels at their
// design places, and push buttons.

#include <QRect>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace infowindow {

void SetUpWindow(QWidget* window, const QString& title);

struct LabelStyle {
  int pixelSize = 11;
  bool bold = false;
  // Multi-line labels wrap at their width; single-line ones shrink their
  // font to fit it.
  bool multiLine = false;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

QLabel* AddLabel(QWidget* window, const QString& text, const QRect& place, const LabelStyle& style);
QPushButton* AddButton(QWidget* window, const QString& caption, const QRect& place, std::function<void()> action);

}  // namespace infowindow
