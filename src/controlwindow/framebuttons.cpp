// The border, aspect, orientation and dimension buttons.

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "controlwindow/aspectzaziztable.h"
#include "controlwindow/controlwindow.h"
#include "overlay/overlayfade.h"
#include "controlwindow/wheelcycle.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/keyboard.h"
#include "platform/numbers/numbers.h"

#include <array>
#include <utility>

namespace CM = ControlModule;

namespace {

using Integer = std::int64_t;

// With the dimension labels on, the border is raised to this, the narrowest
// frame their text fits in.
constexpr Integer kDataBorder = 28;

QString FormatBorder(double width) { return numbers::Format(width, QStringLiteral("####")); }

QString NextBorderStep(const QString& step) {
  static const std::array<std::pair<const char*, const char*>, 7> kBorderStepTable = {{
      {"0", "28"}, {"28", "50"}, {"50", "80"}, {"80", "150"}, {"150", "200"}, {"200", "300"}, {"300", "0"},
  }};
  for (const auto& [current, next] : kBorderStepTable)
    if (step == QLatin1String(current)) return QString::fromLatin1(next);
  return QStringLiteral("28");
}

struct AspectStep {
  const QString* name;
  PicturePtr (*icon)();
  std::size_t clickNext;  // the row a click on this name goes to
};

// The wheel runs through the rows in order; a click follows clickNext, which
// takes "1:1" before "1:Phi".
constexpr std::array<AspectStep, 9> kAspectStepTable = {{
    {&CM::WordVariable2, qvicon22aspect, 1},
    {&CM::WordDigital3x2, qvicon22aspect3x2, 2},
    {&CM::WordDigital4x3, qvicon22aspect4x3, 3},
    {&CM::WordDigital16x9, qvicon22aspect16x9, 4},
    {&CM::WordPhoto5x7, qvicon22aspect5x7, 5},
    {&CM::WordPhoto8x10, qvicon22aspect8x10, 6},
    {&CM::WordPaper85x11, qvicon22aspect85x11, 8},
    {&CM::Word1Phi, qvicon22aspect1xphi, 0},
    {&CM::Word11, qvicon22aspect1x1, 7},
}};

// Where a click on this text goes; any name outside the steps, and any
// number, goes to "Variable".
const AspectStep& AspectClickedFrom(const QString& text) {
  for (const AspectStep& step : kAspectStepTable)
    if (text.compare(*step.name, Qt::CaseInsensitive) == 0) return kAspectStepTable[step.clickNext];
  return kAspectStepTable[0];
}

const QString& NameOfShape() { return CM::GridHeight < CM::GridWidth ? CM::WordLandscape : CM::WordPortrait; }

}  // namespace

void ControlWindow::BindFrameButtons() {
  CWBorderBttn->Action = [this](Qt::KeyboardModifiers m) { CWBorderBttn_Action(m); };
  CWBorderBttn->MouseWheel = [this](int x, int y, int dx, int dy) { return CWBorderBttn_MouseWheel(x, y, dx, dy); };
  CWOrientationBttn->Action = [this](Qt::KeyboardModifiers) { CWOrientationBttn_Action(); };
  CWOrientationBttn->MouseWheel = [this](int x, int y, int dx, int dy) {
    return CWOrientationBttn_MouseWheel(x, y, dx, dy);
  };
  CWAspectBttn->Action = [this](Qt::KeyboardModifiers m) { CWAspectBttn_Action(m); };
  CWAspectBttn->MouseWheel = [this](int x, int y, int dx, int dy) { return CWAspectBttn_MouseWheel(x, y, dx, dy); };
  CWDataWindowBttn->Action = [this](Qt::KeyboardModifiers m) { CWDataWindowBttn_Action(m); };
  CWDataWindowBttn->MouseWheel = [this](int x, int y, int dx, int dy) {
    return CWDataWindowBttn_MouseWheel(x, y, dx, dy);
  };
}

void ControlWindow::ApplyBorderWidth(Integer width) {
  MyOverlay& o = *CM::o;
  const Integer old = CM::Border;
  CM::Border = o.BoundedBorder(width);
  if (CM::Border < 12) CM::DataXYPoints = false;
  CM::GridXYOrigin = CM::Border - numbers::Floor(CM::Brush / 2.0);
  o.SetTop(o.Top() + old - CM::Border);
  o.SetLeft(o.Left() + old - CM::Border);
  o.ResizeGrid(2 * (CM::Border - old), 2 * (CM::Border - old));
  ShowBorder();
}

void ControlWindow::CWBorderBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::OptionKey(modifiers)) CWBorder.SetText(QStringLiteral("0"));
  if (keyboard::CommandKey(modifiers))
    CWBorderBttnAction2();
  else
    CWBorderBttnAction1();
}

// The click sets the width directly, without running the border text's
// handler; the text still shows the new width.
void ControlWindow::CWBorderBttnAction1() {
  {
    OverlayFade fade;
    CM::BorderText = NextBorderStep(CM::BorderText);
    ApplyBorderWidth(numbers::Trunc(numbers::Val(CM::BorderText)));
    CM::OverlayWidth = CM::GridWidth + 2 * CM::Border;
    CM::OverlayHeight = CM::GridHeight + 2 * CM::Border;
    CM::o->ResizeGrid(0, 0);
  }
  FocusSelf();
}

// Toward the user the border narrows, past 0 into negative widths.
bool ControlWindow::CWBorderBttn_MouseWheel(int, int, int, int deltaY) {
  const double width = numbers::Trunc(numbers::Val(CWBorder.Text()));
  if (deltaY > 0) CWBorder.SetText(FormatBorder(width - 1));
  if (deltaY < 0) CWBorder.SetText(FormatBorder(width + 1));
  return false;
}

void ControlWindow::CWDataWindowBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::CommandKey(modifiers))
    CWDataBttnAction2();
  else
    CWDataBttnAction1();
}

// Switching the labels off gives back a border of 0 only while it is still
// the one switching them on gave.
void ControlWindow::CWDataBttnAction1() {
  {
    OverlayFade fade;
    if (CM::DataXYPoints) {
      CM::DataXYPoints = false;
      if (CM::Border == kDataBorder) CWBorder.SetText(FormatBorder(0));
    } else {
      if (CM::Border < kDataBorder) CWBorder.SetText(FormatBorder(kDataBorder));
      CM::DataXYPoints = true;
    }
  }
  CM::o->Redraw();
}

// The wheel keeps its own position and border: on, it saves the border and
// raises it; off, it puts the saved border back.
bool ControlWindow::CWDataWindowBttn_MouseWheel(int, int, int, int deltaY) {
  {
    OverlayFade fade;
    if (deltaY == 0) return true;
    CM::DataWindowNow = WheelCycle(CM::DataWindowNow, deltaY, 0, 1);
    if (CM::DataWindowNow == 0) {
      CM::BorderHold = CM::Border;
      if (CM::Border < kDataBorder) CM::o->BorderSize(kDataBorder);
      CM::DataXYPoints = true;
    } else {
      CM::DataXYPoints = false;
      CWBorder.SetText(FormatBorder(CM::BorderHold));
      CM::o->BorderSize(CM::BorderHold);
    }
  }
  CM::o->Redraw();
  FocusSelf();
  return false;
}

void ControlWindow::CWAspectBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::OptionKey(modifiers)) {
    CWAspectBttn->SetIcon(qvicon22aspect());
    CWAspect.SetText(CM::AspectHold);
  }
  if (keyboard::CommandKey(modifiers))
    CWAspectBttnAction2();
  else
    CWAspectBttnAction1();
}

void ControlWindow::CWAspectBttnAction1() {
  const AspectStep& next = AspectClickedFrom(CWAspect.Text());
  CWAspect.SetText(*next.name);
  CM::AspectHold = CWAspect.Text();
  CWAspectBttn->SetIcon(next.icon());
  CM::Aspect = AspectZazizValue(CWAspect.Text());
  CM::o->RedrawGrid();
}

// The wheel keeps its own place in the steps, apart from the click's.
bool ControlWindow::CWAspectBttn_MouseWheel(int, int, int, int deltaY) {
  CM::AspectNow = WheelCycle(CM::AspectNow, deltaY, 0, kAspectStepTable.size() - 1);
  const AspectStep& step = kAspectStepTable[CM::AspectNow];
  CWAspect.SetText(*step.name);
  CWAspectBttn->SetIcon(step.icon());
  CM::Aspect = AspectZazizValue(CWAspect.Text());
  return false;
}

// A wide grid turns to portrait, a tall or square one to landscape.
void ControlWindow::TurnOrientation() {
  CWOrientation.SetText(CM::GridHeight < CM::GridWidth ? CM::WordPortrait : CM::WordLandscape);
}

void ControlWindow::CWOrientationBttn_Action() {
  TurnOrientation();
  CM::o->Redraw();
  FocusSelf();
}

// Every wheel event flips the wheel's position; the grid turns only when the
// position names another shape than the grid has.
bool ControlWindow::CWOrientationBttn_MouseWheel(int, int, int, int deltaY) {
  CWOrientation.SetText(NameOfShape());
  if (deltaY == 0) return true;
  CM::OrientationNow = WheelCycle(CM::OrientationNow, deltaY, 0, 1);
  CWOrientation.SetText(CM::OrientationNow == 1 ? CM::WordPortrait : CM::WordLandscape);
  FocusSelf();
  return false;
}
