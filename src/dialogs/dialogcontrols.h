#pragma once
// What every dialog builds the same way: its window, its font, its labels and
// text fields placed at their design positions, the key handling and
// highlighting of its fields, and taking the focus.

#include "platform/pixels/picture.h"

#include <QFont>
#include <QList>
#include <QString>
#include <functional>

class FittedLabel;
class QLineEdit;
class QWidget;

namespace dialogs {

// The design's point sizes were pixels on the Mac; Tahoma is rarely there on
// Linux, so the desktop's sans font at the same pixel size stands in.
inline constexpr int kDesignPixelSize = 11;
QFont DialogFont(int pixelSize = kDesignPixelSize);

// Title, fixed size and font of a dialog window.
void SetUpDialog(QWidget* dialog, const QString& title, int width, int height);

FittedLabel* AddLabel(QWidget* dialog, const QString& caption, int left, int top, int width, int height,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

QLineEdit* AddField(QWidget* dialog, int left, int top, int width, int height,
                    Qt::Alignment alignment = Qt::AlignLeft, Color background = 0xFFFFFF);

void SetFieldBackground(QLineEdit* field, Color background);

// Runs the handler with the key's character code when a key goes down in the
// field, before the key edits it; the key then takes its ordinary effect.
void OnFieldKeyDown(QLineEdit* field, std::function<void(int keyCode)> handler);

// Shows which fields are being typed in: those white, the others light grey.
void HighlightFields(const QList<QLineEdit*>& typing, const QList<QLineEdit*>& others);

// Activates the window and gives it the keyboard focus.
void TakeFocus(QWidget* window);

// Brings the window to the front as the active one; the focus inside it
// stays on the control that had it, so typing goes on where it was.
void Activate(QWidget* window);

// numerator / denominator; a zero denominator gives not-a-number, which the
// digit masks show as an empty text, instead of leaning on IEEE division.
double Ratio(double numerator, double denominator);

}  // namespace dialogs
