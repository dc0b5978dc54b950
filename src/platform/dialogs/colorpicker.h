#pragma once
// Qt's colour picker (not the desktop's), opened above the top-most overlay.
// Tests answer it in advance.

#include "platform/pixels/picture.h"

#include <QString>
#include <functional>
#include <optional>

class QColorDialog;

namespace colorpicker {

// Opens the picker at this colour with this prompt and waits for the user:
// the chosen colour on OK, nothing on Cancel.
std::optional<Color> Pick(Color initial, const QString& prompt);

// The next Pick shows nothing: it hands its dialog, set up as the user would
// see it, to the answer, whose colour stands for OK and nothing for Cancel.
using Answer = std::function<std::optional<Color>(const QColorDialog& dialog)>;
void AnswerNextWith(Answer answer);

}  // namespace colorpicker
