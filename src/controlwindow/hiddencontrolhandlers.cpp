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
#include "platform/numbers.h"

#include <QLabel>
#include <QLineEdit>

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
  if (CustomBorderWindow::Exists()) {
    CustomBorderWindow* dialog = CustomBorderWindow::Instance();
    dialog->BorderSizeText->setText(CM::BorderSizeCaption());
    // A text beyond any overlay was held to the widest border: the field
    // shows the width in force, so its echo cannot undo the bound.
    const bool bounded = numbers::Trunc(numbers::Val(CWBorder.Text())) != CM::Border;
    dialog->CustomBorderBox->setText(bounded ? numbers::Format(CM::Border, QStringLiteral("####")) : CWBorder.Text());
  }
  o.RedrawGrid();
  o.SetAlpha(TransparencyAlpha());
}

void ControlWindow::CWSaveLast_Action() {
  CM::SaveLastSettings = CWSaveLast.Value() != 0;
  repaint();
  CM::o->RedrawGrid();
}

