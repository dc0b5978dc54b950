// The change handlers of the hidden controls: a write applies the setting.

#include "app/controlmodule.h"
#include "controlwindow/aspectzaziztable.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "overlay/myoverlay.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QLineEdit>

namespace CM = ControlModule;

double TransparencyAlpha() { return ControlWindow::Instance()->CWTransparency.Value() / 100.0; }

void ControlWindow::CWTransparency_ValueChanged() {
  CM::o->SetAlpha(CWTransparency.Value() / 100.0);
  CM::o->RedrawGrid();
}

void ControlWindow::CWAspect_TextChanged() {
  CM::Aspect = AspectZazizValue(CWAspect.Text());
  CM::o->ResizeGrid(0, 0);
  CM::o->RedrawGrid();
}

void ControlWindow::CWOrientation_TextChanged() {
  MyOverlay& o = *CM::o;
  CM::Orientation = CWOrientation.Text().compare(CM::WordPortrait, Qt::CaseInsensitive) == 0 ? 1 : 0;
  CM::AlphaHold = o.Alpha();
  o.SetAlpha(0);
  auto turn = [&o] {
    const MyOverlay::Integer w = CM::GridWidth;
    const MyOverlay::Integer h = CM::GridHeight;
    CM::GridWidth = h;
    CM::GridHeight = w;
    o.ResizeGrid(h - w, w - h);
  };
  if (CM::Orientation == 0 && CM::GridWidth < CM::GridHeight) turn();
  if (CM::Orientation == 1 && CM::GridHeight < CM::GridWidth) turn();
  o.ResizeGrid(0, 0);
  // The opacity the user set, not whatever an earlier fade left in AlphaHold.
  o.SetAlpha(TransparencyAlpha());
  o.Redraw();
}

void ControlWindow::CWBorder_TextChange() {
  MyOverlay& o = *CM::o;
  const MyOverlay::Integer old = CM::Border;
  CM::Border = numbers::Trunc(numbers::Val(CWBorder.Text()));
  if (CM::Border < 12) CM::DataXYPoints = false;
  CM::GridXYOrigin = CM::Border - numbers::Floor(CM::Brush / 2.0);
  o.SetTop(o.Top() + old - CM::Border);
  o.SetLeft(o.Left() + old - CM::Border);
  o.ResizeGrid(2 * (CM::Border - old), 2 * (CM::Border - old));
  if (CustomBorderWindow::IsVisible()) CM::BorderGridAreaCalc();
  if (CustomBorderWindow::Exists()) {
    CustomBorderWindow* dialog = CustomBorderWindow::Instance();
    dialog->BorderSizeText->setText(CM::BorderSizeCaption());
    dialog->CustomBorderBox->setText(CWBorder.Text());
  }
  o.RedrawGrid();
  o.SetAlpha(TransparencyAlpha());
}

void ControlWindow::CWSaveLast_Action() {
  CM::SaveLastSettings = CWSaveLast.Value() != 0;
  update();
  CM::o->RedrawGrid();
}

