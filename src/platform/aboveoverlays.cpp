#include "platform/aboveoverlays.h"

#include "platform/overlaymbs.h"
#include "platform/windowstack.h"

#include <QDialog>
#include <QEvent>
#include <QWindow>

namespace {

// The overlays bypass the window manager, so it never stacks a window above
// them: each time the dialog shows on the screen (framed by then, under a
// window manager) they are put just below it.
class OverlaysBelow : public QObject {
 public:
  explicit OverlaysBelow(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    const bool shown = e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed();
    const bool hidden = e->type() == QEvent::Hide;
    for (QWidget* overlay : OverlayMBS::Windows()) {
      if (!overlay->isVisible()) continue;
      if (shown) windowstack::PlaceJustBelow(*overlay, dialog_);
      if (hidden) overlay->raise();
    }
    return false;
  }

 private:
  QDialog& dialog_;
};

}  // namespace

void KeepAboveOverlays(QDialog& dialog) {
  // Kept above other programs' windows too, as the overlays are.
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.winId();
  dialog.windowHandle()->installEventFilter(new OverlaysBelow(dialog));
}
