/*
 * Builds the control window: a fixed-size white strip of icon buttons under the menu bar, plus
 * hidden holders whose change handlers are bound here. Opening it resets the overlay and every
 * control to the factory grid settings and centres the window on the main screen; closing it ends
 * the program. A key press that is not a modifier alone nudges the overlay's place or the grid's
 * size. The pointer entering the window gives it the keyboard focus.
 */
#include "controlwindow/controlwindow.h"

#include "app/controlmodule.h"
#include "app/factorygridsettings.h"
#include "app/pictures.h"
#include "controlwindow/colorswatch.h"
#include "dialogs/frame/customaspectwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customoptionswindow.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "menus/menu.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/keyboard.h"
#include "platform/numbers/numbers.h"
#include "platform/screens/screen.h"
#include "platform/widgets/tooltips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>

namespace CM = ControlModule;
namespace Factory = FactoryGridSettings;

ControlWindow::ControlWindow()
    : SharedWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint) {
  // Layout must come first: it installs the central widget that every button and the swatch are
  // parented to.
  Layout();
  CreateControls();
}

void ControlWindow::Layout() {
  setMenuBar(Menu::Instance());
  setWindowTitle(QStringLiteral("Quorvande Devuva Varid"));
  auto* content = new QWidget(this);
  content->setFixedSize(kContentWidth, kContentHeight);
  content->setAutoFillBackground(true);
  QPalette palette = content->palette();
  palette.setColor(QPalette::Window, Qt::white);
  content->setPalette(palette);
  setCentralWidget(content);
  // The window's size follows the fixed content size and the menu bar, so the user cannot resize
  // it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Arrow keys nudge the overlay only while the window itself has the focus.
  setFocusPolicy(Qt::StrongFocus);
}

IconButton* ControlWindow::AddButton(int left, const PicturePtr& icon, const QString& tooltip) {
  auto* button = new IconButton(centralWidget(), left, icon, tooltip);
  // Every button restores the standard cursor when the pointer reaches it.
  button->MouseEnter = [] { CM::MouseCursorStandard(); };
  return button;
}

void ControlWindow::CreateControls() {
  // The buttons sit 27 pixels apart, at lefts 0 to 297.
  CWTypeBttn = AddButton(0, qvicon22gridtype(), QStringLiteral("Grids"));
  CWDiagonalsBttn = AddButton(27, qvicon22diagonals(), QStringLiteral("Diagonals"));
  CWSpiralsBttn = AddButton(54, qvicon22spiral(), QStringLiteral("Spirals"));
  CWBorderBttn = AddButton(81, qvicon22bordertype(), QStringLiteral("Border size"));
  CWColorBttn = AddButton(108, qvicon22color(), QStringLiteral("Color"));
  CWTransparencyBttn = AddButton(135, qvicon22transparency(), QStringLiteral("Transparency"));
  CWOrientationBttn = AddButton(162, qvicon22orientation(), QStringLiteral("Orientation"));
  CWAspectBttn = AddButton(189, qvicon22aspect(), QStringLiteral("Aspect Varid"));
  CWDataWindowBttn = AddButton(216, qvicon22dataxy(), QStringLiteral("Show dimensions"));
  CWGridLockBttn = AddButton(243, qvicon22lockopen(), QStringLiteral("Lock grid in place"));
  CWSnapshotBttn = AddButton(270, qvicon22save(), QStringLiteral("Save image"));
  CWCopyBttn = AddButton(297, qvicon22copy(), QStringLiteral("Copy image"));

  // Below the 28-pixel strip: never on screen.
  CWColor = new ColorSwatch(centralWidget());
  CWColor->setGeometry(256, 79, 53, 24);
  tooltips::Set(CWColor, QStringLiteral("Color of the grid lines"));

  CWTransparency.ValueChanged = [this] { CWTransparency_ValueChanged(); };
  CWAspect.TextChanged = [this] { CWAspect_TextChanged(); };
  CWOrientation.TextChanged = [this] { CWOrientation_TextChanged(); };
  CWBorder.TextChanged = [this] { CWBorder_TextChange(); };
  // A new text, or the same text while the border itself has moved on (the
  // border button sets the width without writing the text).
  CWBorder.RunsHandler = [this](const QString& before) {
    // Example: the text stays "20" while the border button has set CM::Border to 21. Since 20
    // differs from 21, the handler runs.
    return before != CWBorder.Text() || numbers::Trunc(numbers::Val(CWBorder.Text())) != CM::Border;
  };
  CWSaveLast.ValueChanged = [this] { CWSaveLast_Action(); };

  BindGuideButtons();
  BindFrameButtons();
  BindAppearanceButtons();
  BindLockAndImageButtons();
  AddMenuHandlers();
}

void ControlWindow::Event_Open() {
  // The window takes its fixed size from its layout; settle it before centring.
  layout()->activate();
  const QRect frame = geometry();
  // Centres the window on the main screen, truncated to whole pixels: a 1921-pixel screen and a
  // 340-pixel frame give a left of 790.
  move(numbers::Trunc((screen::MainWidth() - frame.width()) / 2.0),
       numbers::Trunc((screen::MainHeight() - frame.height()) / 2.0));
  if (CM::SplashO) CM::SplashO->Close();
  CustomBorderWindow::Instance()->setVisible(false);
  CM::DataXYPoints = false;
  // CWIsOpening stays set while the factory values go into the controls, and is cleared only after
  // the first redraw.
  CM::CWIsOpening = true;

  MyOverlay& o = *CM::o;
  ApplyFactoryGrid();
  o.Handle = Factory::OverlayHandle;
  o.SetAlpha(Factory::OverlayAlpha);
  CM::Orientation = Factory::Orientation;
  CM::OverlayWidth = Factory::GridWidth;
  CM::OverlayHeight = Factory::GridHeight;
  CM::Varid = Factory::Varid;

  WriteFactoryControls();
  CWSaveLast.SetValue(0);

  // The grid and overlay sizes are written again after the factory controls are filled, so they
  // end at the factory grid values whatever those controls set.
  CM::Border = Factory::Border;
  CWBorder.SetText(QString::fromLatin1(Factory::BorderText));
  CM::GridWidth = Factory::GridWidth;
  CM::GridHeight = Factory::GridHeight;
  CM::OverlayWidth = Factory::GridWidth;
  CM::OverlayHeight = Factory::GridHeight;

  o.GridCenter();
  setVisible(true);
  CustomAspectWindow::Hide();
  CustomDiagonalsWindow::Hide();
  CustomSpiralWindow::Hide();
  CustomOptionsWindow::Hide();
  CustomBorderWindow::Hide();
  CustomDataScalingWindow::Hide();
  CM::DataXYPoints = false;
  show();
  FocusSelf();
  o.Redraw();
  CM::CWIsOpening = false;
  // The aspect and orientation texts are set last, after CWIsOpening is cleared and the overlay
  // has been drawn.
  CWAspect.SetText(QString::fromLatin1(Factory::AspectText));
  CWOrientation.SetText(QString::fromLatin1(Factory::OrientationText));
}

// Closing the control window ends the event loop with code 0, and with it the program.
void ControlWindow::Event_Close() { QCoreApplication::exit(0); }

void ControlWindow::Event_MouseEnter() {
  FocusSelf();
  CM::MouseCursorStandard();
}

void ControlWindow::Event_MouseExit() { CM::MouseCursorStandard(); }

bool ControlWindow::Event_KeyDown(int keyCode, Qt::KeyboardModifiers modifiers) {
  MyOverlay& o = *CM::o;
  const bool shift = keyboard::ShiftKey(modifiers);
  // Shift moves the overlay instead of resizing the grid, and also takes the focus back to this
  // window.
  if (shift) FocusSelf();
  // Runs for every key, so even a key with no step recentres the grid; for such a key the deltas
  // below stay zero.
  o.GridCenter();
  MyOverlay::Integer dLeft = 0, dTop = 0, dWidth = 0, dHeight = 0;
  switch (keyCode) {
    // Codes 28 and 29 step by -1 and +1 across, and 30 and 31 by -1 and +1 vertically. Example: 29
    // with Shift adds 1 to the left edge; without Shift it adds 1 to GridWidth and resizes the
    // grid by (1, 0).
    case 28: (shift ? dLeft : dWidth) = -1; break;
    case 29: (shift ? dLeft : dWidth) = 1; break;
    case 30: (shift ? dTop : dHeight) = -1; break;
    case 31: (shift ? dTop : dHeight) = 1; break;
    default: break;
  }
  o.SetTop(o.Top() + dTop);
  o.SetLeft(o.Left() + dLeft);
  CM::GridWidth += dWidth;
  CM::GridHeight += dHeight;
  o.ResizeGrid(dWidth, dHeight);
  // Always false; keyPressEvent does not use the result.
  return false;
}

void ControlWindow::enterEvent(QEnterEvent* event) {
  QMainWindow::enterEvent(event);
  // A new dialog passing over the pointer, the overlay's shape changing over
  // it or a grab ending sends an enter too: taking the keys then would take
  // them from the dialog just opened.
  if (pointerEntry_.Entered())
    Event_MouseEnter();
  else
    CM::MouseCursorStandard();
}

void ControlWindow::leaveEvent(QEvent* event) {
  QMainWindow::leaveEvent(event);
  pointerEntry_.Left();
  Event_MouseExit();
}

void ControlWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
      // A modifier on its own is no key press to nudge with.
      QMainWindow::keyPressEvent(event);
      return;
    default: break;
  }
  Event_KeyDown(keyboard::CharacterCode(*event), event->modifiers());
  event->ignore();
}

void ControlWindow::FocusSelf() {
  // Keys reach only the active window: the focus alone would leave them with
  // the dialog the pointer came from.
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}
