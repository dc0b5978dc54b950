#include "platform/dialogs/colorpicker.h"

#include "platform/dialogs/modaldialog.h"

#include <QColorDialog>

namespace colorpicker {
namespace {

Answer nextAnswer;

}  // namespace

std::optional<Color> Pick(Color initial, const QString& prompt) {
  // Qt's own dialog, not the desktop's: only a window of ours can be kept
  // above the overlays.
  QColorDialog dialog(QColor::fromRgb(initial));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle(prompt);
  SetUpModal(dialog);
  if (nextAnswer) {
    const Answer answer = std::exchange(nextAnswer, nullptr);
    return answer(dialog);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.currentColor().rgb() & 0xFFFFFFu;
}

void AnswerNextWith(Answer answer) { nextAnswer = std::move(answer); }

}  // namespace colorpicker
