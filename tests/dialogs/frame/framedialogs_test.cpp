// What the six frame and appearance dialogs take from the shared frame:
// window kind, buttons, mouse entry that leaves typing alone, and captions
// that fit.

#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customaspectwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customoptionswindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "dialogs/frame/screenscalingwindow.h"
#include "platform/widgets/cursors.h"
#include "support/designedwindow.h"
#include "support/startedapp.h"
#include "support/waiting.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Each row holds a dialog's expected title, fixed size and title-bar boxes, whether the mouse
// entering it sets the arrow and activates it, and a function that shows it.
struct FrameDialog {
  const char* title;
  int width, height;
  bool closeBox, minimiseBox, mouseEntry;
  QWidget* (*instance)();
};

// Fetches the dialog's single instance, shows it and returns it as a plain widget, so dialogs of
// every type fit the one function-pointer type in the table.
template <class Dialog>
QWidget* Shown() {
  Dialog* dialog = Dialog::Instance();
  dialog->show();
  return dialog;
}

// Only the screen-scaling row has no close box and no mouse entry, and only Options and Screen
// Scaling have a minimise box.
const FrameDialog kFrameDialogs[] = {
    {"Set Aspect Varid", 331, 97, true, false, true, &Shown<CustomAspectWindow>},
    {"Set Border Width in Pixels", 238, 167, true, false, true, &Shown<CustomBorderWindow>},
    {"Grid Dimensions and Scaling", 338, 109, true, false, true, &Shown<CustomDataScalingWindow>},
    {"Transparency", 205, 106, true, false, true, &Shown<CustomTransparencyWindow>},
    {"Options", 293, 158, true, true, true, &Shown<CustomOptionsWindow>},
    {"Screen Scaling Factor", 328, 159, false, true, false, &Shown<ScreenScalingWindow>},
};

// The pointer crossing a window's edge, as the window system reports it.
void MouseEnters(QWidget* window) {
  // The same point serves as the local, window and screen position, a spot just inside the
  // window's corner.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(window, &enter);
}

// A leave event carries no position, so a bare event of that type is enough.
void MouseLeaves(QWidget* window) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(window, &leave);
}

// Keys go where the window system sends them: to the active window, and in it
// to whatever has the focus.
void Type(const char* text) {
  // Each character goes to the active window's QWindow handle rather than to a widget, so the
  // focus inside that window decides where it lands. A failed assertion returns from Type, and the
  // rest of the characters are not sent.
  for (const char* c = text; *c; ++c) {
    ASSERT_NE(QApplication::activeWindow(), nullptr);
    QTest::keyClick(QApplication::activeWindow()->windowHandle(), *c);
  }
}

}  // namespace

using FrameDialogsTest = StartedApp;

TEST_F(FrameDialogsTest, FixedWindowsWithTheirBoxesAnOkThatReturnPressesAndCaptionsThatFit) {
  for (const FrameDialog& d : kFrameDialogs) {
    SCOPED_TRACE(d.title);
    QWidget* dialog = d.instance();
    ExpectDesignedWindow(dialog, d.title, d.width, d.height, d.closeBox, d.minimiseBox);
    // Each dialog must have exactly one default button, and its caption must be "OK".
    int defaults = 0;
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
      SCOPED_TRACE(button->text().toStdString());
      if (button->isDefault()) {
        ++defaults;
        EXPECT_EQ(button->text(), "OK");
      }
      // Room for the bevel on either side of the caption.
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8, button->width());
    }
    EXPECT_EQ(defaults, 1);
  }
}

TEST_F(FrameDialogsTest, MouseEnteringGivesTheArrowAndTheFocusExceptInTheScreenScalingDialog) {
  for (const FrameDialog& d : kFrameDialogs) {
    SCOPED_TRACE(d.title);
    QWidget* dialog = d.instance();
    // The dialog is made active first and the control window after it, so the enter event below is
    // the only thing that can bring the dialog back to active.
    dialog->activateWindow();
    ASSERT_TRUE(BecomesActive(dialog));
    ControlWindow::Instance()->activateWindow();
    ASSERT_TRUE(BecomesActive(ControlWindow::Instance()));
    // A cursor other than the arrow is set beforehand, so the check shows whether entering put the
    // arrow back.
    cursors::Set(Qt::SizeAllCursor);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(dialog, &enter);
    EXPECT_EQ(cursors::Current(), d.mouseEntry ? Qt::ArrowCursor : Qt::SizeAllCursor);
    if (d.mouseEntry) {
      EXPECT_TRUE(BecomesActive(dialog));
    } else {
      // With no mouse entry there is nothing to wait for. Handling the pending events lets any
      // late activation happen before the check that the control window is still active.
      QApplication::processEvents();
      EXPECT_EQ(QApplication::activeWindow(), ControlWindow::Instance());
    }
  }
  // Puts the arrow back so later tests start from it.
  cursors::SetArrow();
}

TEST_F(FrameDialogsTest, TypingKeepsEveryCharacterWhenTheMouseLeavesAndComesBack) {
  struct Field {
    const char* name;
    QWidget* (*dialog)();
    QLineEdit* (*field)();
    // The default of true means only the screen-scaling row has to state its flag.
    bool mouseEntry = true;
  };
  // The lambdas capture nothing, so they convert to the plain function pointers in Field. Each one
  // looks the field up on the instance that exists when it is called.
  const Field fields[] = {
      {"aspect width", &Shown<CustomAspectWindow>, [] { return CustomAspectWindow::Instance()->CustomAspectWidth; }},
      {"aspect height", &Shown<CustomAspectWindow>, [] { return CustomAspectWindow::Instance()->CustomAspectHeight; }},
      {"aspect", &Shown<CustomAspectWindow>, [] { return CustomAspectWindow::Instance()->CustomAspectBox; }},
      {"border", &Shown<CustomBorderWindow>, [] { return CustomBorderWindow::Instance()->CustomBorderBox; }},
      {"scaling height", &Shown<CustomDataScalingWindow>,
       [] { return CustomDataScalingWindow::Instance()->CustomDataScalingHeight; }},
      {"scaling width", &Shown<CustomDataScalingWindow>,
       [] { return CustomDataScalingWindow::Instance()->CustomDataScalingWidth; }},
      {"scaling", &Shown<CustomDataScalingWindow>,
       [] { return CustomDataScalingWindow::Instance()->CustomDataScalingBox; }},
      {"monitor width", &Shown<ScreenScalingWindow>, [] { return ScreenScalingWindow::Instance()->MonitorWidthBox; },
       false},
  };
  ControlWindow* control = ControlWindow::Instance();
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    QWidget* dialog = f.dialog();
    QLineEdit* field = f.field();
    dialog->activateWindow();
    ASSERT_TRUE(BecomesActive(dialog));
    field->setFocus();
    // Clearing first means the final check sees only what this pass typed, "12" and then "3".
    field->clear();
    Type("12");
    // Out over the control window, which takes the keys, and back in.
    MouseLeaves(dialog);
    // The control window taking the keys, asserted next, is what could lose or move the dialog's
    // focus.
    MouseEnters(control);
    ASSERT_TRUE(BecomesActive(control));
    MouseLeaves(control);
    MouseEnters(dialog);
    // A dialog without a mouse entry of its own is clicked.
    if (!f.mouseEntry) dialog->activateWindow();
    ASSERT_TRUE(BecomesActive(dialog));
    // The focus must come back to the very field that had it, not to the dialog's first control,
    // or the "3" would land elsewhere.
    EXPECT_EQ(QApplication::focusWidget(), field);
    Type("3");
    // "123" shows that no character was lost or doubled across the round trip.
    EXPECT_EQ(field->text(), "123");
  }
}
