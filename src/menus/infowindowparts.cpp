/*
 * Helpers that give an info window its title, frame and font and place labels and buttons at fixed
 * rectangles.
 */
#include "menus/infowindowparts.h"

#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"

#include <QLabel>
#include <QPushButton>

namespace infowindow {

void SetUpWindow(QWidget* window, const QString& title) {
  // With CustomizeWindowHint, only the hints listed here are shown in the frame.
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinimizeButtonHint);
  window->setWindowTitle(title);
  window->setFont(dialogs::DialogFont());
}

QLabel* AddLabel(QWidget* window, const QString& text, const QRect& place, const LabelStyle& style) {
  // Single-line labels are FittedLabels sized from pixelSize. The dialog font, with bold applied,
  // is set afterwards on both kinds.
  QLabel* label = style.multiLine ? new QLabel(text, window) : new FittedLabel(text, style.pixelSize, window);
  QFont font = dialogs::DialogFont(style.pixelSize);
  font.setBold(style.bold);
  label->setFont(font);
  label->setWordWrap(style.multiLine);
  label->setAlignment(style.alignment);
  label->setGeometry(place);
  return label;
}

QPushButton* AddButton(QWidget* window, const QString& caption, const QRect& place, std::function<void()> action) {
  auto* button = new QPushButton(caption, window);
  button->setGeometry(place);
  button->setFont(dialogs::DialogFont(11));
  // The window is the connection's context, so the action is no longer called once the window is
  // destroyed.
  QObject::connect(button, &QPushButton::clicked, window, std::move(action));
  return button;
}

}  // namespace infowindow
