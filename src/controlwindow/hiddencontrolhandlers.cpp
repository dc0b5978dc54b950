// The change handlers of the hidden controls: a write applies the setting.

#include "app/bordersizecaption.h"
#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "controlwindow/aspectzaziztable.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "overlay/gridorientation.h"
#include "overlay/myoverlay.h"
#include "overlay/overlayfade.h"
#include "platform/numbers/numbers.h"

#include <QLabel>

namespace CM = ControlModule;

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
  WindowLinks::RefreshSizeFigures();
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

