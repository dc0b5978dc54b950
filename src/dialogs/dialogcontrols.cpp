/*
 * Builds the parts every dialog shares, each created as a child of the dialog so Qt deletes it
 * with the dialog. Field colours all go through SetFieldBackground, which HighlightFields reuses
 * with white and light grey. Key handling hangs a filter object on the field.
 */
#include "dialogs/dialogcontrols.h"

#include "dialogs/fittedlabel.h"
#include "platform/widgets/keyboard.h"

#include <QColor>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <limits>

namespace dialogs {

QFont DialogFont(int pixelSize) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  // A pixel size replaces whatever point size the system font carried.
  font.setPixelSize(pixelSize);
  return font;
}

void SetUpDialog(QWidget* dialog, const QString& title, int width, int height) {
  dialog->setWindowTitle(title);
  dialog->setFixedSize(width, height);
  dialog->setFont(DialogFont());
}

FittedLabel* AddLabel(QWidget* dialog, const QString& caption, int left, int top, int width, int height,
                      Qt::Alignment alignment) {
  auto* label = new FittedLabel(caption, kDesignPixelSize, dialog);
  label->setGeometry(left, top, width, height);
  label->setAlignment(alignment);
  return label;
}

QLineEdit* AddField(QWidget* dialog, int left, int top, int width, int height, Qt::Alignment alignment,
                    Color background) {
  auto* field = new QLineEdit(dialog);
  field->setGeometry(left, top, width, height);
  field->setAlignment(alignment);
  SetFieldBackground(field, background);
  // The styles' pale disabled text vanishes on the design's grey; the figures
  // in disabled fields are there to be read.
  QPalette palette = field->palette();
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
  field->setPalette(palette);
  return field;
}

void SetFieldBackground(QLineEdit* field, Color background) {
  // Set for every colour group, so a disabled field keeps its design colour.
  QPalette palette = field->palette();
  // Bits above 0xFFFFFF are dropped and fromRgb makes the colour opaque, so the field's background
  // never carries transparency.
  palette.setColor(QPalette::Base, QColor::fromRgb(static_cast<QRgb>(background & 0xFFFFFF)));
  field->setPalette(palette);
}

namespace {

class FieldKeyFilter : public QObject {
 public:
  // Parented to the field, so it is deleted with it. Each OnFieldKeyDown call adds one more
  // filter, and Qt runs the filter installed last first.
  FieldKeyFilter(QObject* field, std::function<void(int)> handler) : QObject(field), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) handler_(keyboard::CharacterCode(*static_cast<QKeyEvent*>(event)));
    // Returning false lets the field and any other filter still receive the key, so a handler
    // cannot swallow it.
    return false;
  }

 private:
  std::function<void(int)> handler_;
};

constexpr Color kTyping = 0xFFFFFF;
constexpr Color kNotTyping = 0xCCCCCC;

}  // namespace

void OnFieldKeyDown(QLineEdit* field, std::function<void(int keyCode)> handler) {
  field->installEventFilter(new FieldKeyFilter(field, std::move(handler)));
}

void HighlightFields(const QList<QLineEdit*>& typing, const QList<QLineEdit*>& others) {
  for (QLineEdit* field : typing) SetFieldBackground(field, kTyping);
  for (QLineEdit* field : others) SetFieldBackground(field, kNotTyping);
}

void TakeFocus(QWidget* window) {
  window->activateWindow();
  // activateWindow asks the window system to make the window active; setFocus then gives the focus
  // to the window widget itself, not to a child.
  window->setFocus();
}

void Activate(QWidget* window) {
  window->raise();
  window->activateWindow();
}

double Ratio(double numerator, double denominator) {
  // A negative-zero denominator compares equal to 0.0, so Ratio(1, -0.0) also gives not-a-number.
  return denominator != 0.0 ? numerator / denominator : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace dialogs
