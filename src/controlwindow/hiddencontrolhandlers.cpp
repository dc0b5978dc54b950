// The change handlers of the hidden controls: a write applies the setting.

#include "app/controlmodule.h"
#include "controlwindow/aspectzaziztable.h"
#include "controlwindow/controlwindow.h"
#include "controlwindow/overlayfade.h"
#include "dialogs/frame/customborderwindow.h"
#include "overlay/myoverlay.h"
#include "platform/numbers.h"

#include <QLabel>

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

void TurnGridToOrientation() {
  MyOverlay& o = *CM::o;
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
}

void ControlWindow::CWOrientation_TextChanged() {
  CM::Orientation = CWOrientation.Text().compare(CM::WordPortrait, Qt::CaseInsensitive) == 0 ? 1 : 0;
  {
    OverlayFade fade;
    TurnGridToOrientation();
  }
  CM::o->Redraw();
}

void ControlWindow::CWBorder_TextChange() {
  MyOverlay& o = *CM::o;
  ApplyBorderWidth(numbers::Trunc(numbers::Val(CWBorder.Text())));
  if (CustomBorderWindow::IsVisible()) CM::BorderGridAreaCalc();
  if (CustomBorderWindow::Exists()) CustomBorderWindow::Instance()->BorderSizeText->setText(CM::BorderSizeCaption());
  o.RedrawGrid();
  o.SetAlpha(TransparencyAlpha());
}

// Whatever changed the border, the text and the field say what the user
// sees: a later wheel step, the dialog's opening and its OK start from the
// border in force and cannot undo a click or a bound.
void ControlWindow::ShowBorder() {
  CWBorder.Store(numbers::Format(CM::Border, QStringLiteral("####")));
  if (CustomBorderWindow::Exists()) CustomBorderWindow::Instance()->ShowBorder();
}

void ControlWindow::CWSaveLast_Action() {
  CM::SaveLastSettings = CWSaveLast.Value() != 0;
  repaint();
  CM::o->RedrawGrid();
}

