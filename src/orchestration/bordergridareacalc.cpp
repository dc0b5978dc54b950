/*
 * Works out the border-to-grid area ratio and shows it, with the grid's size, in the border
 * dialog, and repaints the data-scaling dialog if it is showing. BorderGridAreaCalc stores the
 * ratio as text in BorderGridAreaZaziz before anything reads it. RefreshSizeFigures runs the whole
 * calculation only while the border dialog is visible.
 */
#include "orchestration/bordergridareacalc.h"

#include "app/bordersizecaption.h"
#include "app/controlmodule.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "platform/numbers/numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace ControlModule {

void BorderGridAreaCalc() {
  // Areas are scaled by the square of DataScaling. This factor cancels out in the ratio but shows
  // in the grid-size figure.
  const double ds2 = std::pow(DataScaling, 2);
  const double overlayArea = static_cast<double>(OverlayWidth * OverlayHeight) * ds2;
  const double gridArea = static_cast<double>(GridWidth * GridHeight) * ds2;
  // An overlay of 800 x 600 over a grid of 600 x 400 gives 480000 / 240000, shown as 2.000.
  const double ratio = overlayArea / gridArea;
  // A grid without area has no ratio to show.
  const bool meaningful = gridArea > 0 && std::isfinite(ratio);
  // When the ratio cannot be shown, the stored text is empty, so the ratio line ends after the
  // equals sign.
  BorderGridAreaZaziz = meaningful ? numbers::Format(ratio, QStringLiteral("###0.000")) : QString();

  CustomBorderWindow* border = CustomBorderWindow::Instance();
  border->BorderSizeText->setText(BorderSizeCaption());
  border->BorderGridSizeText->setText(
      QStringLiteral("Grid size:  ") + numbers::Format(GridWidth * DataScaling, QStringLiteral("#####")) +
      QStringLiteral(" x ") + numbers::Format(GridHeight * DataScaling, QStringLiteral("#####")) +
      QStringLiteral(" = ") + numbers::Format(static_cast<double>(GridWidth * GridHeight) * ds2, QStringLiteral("#,###,###")));
  border->BorderGridAreaText->setText(QStringLiteral("Border : Grid area ratio = ") + BorderGridAreaZaziz);
  // Near the golden ratio, as the ratio reads on screen.
  const double shown = numbers::Val(BorderGridAreaZaziz);
  // Values between 1.600 and 1.636, such as 1.618, are shown in blue; all others in black.
  const bool golden = meaningful && shown > 1.6 && shown < 1.636;
  border->BorderGridAreaText->setStyleSheet(golden ? QStringLiteral("color: #0000FF") : QStringLiteral("color: #000000"));
  border->update();
  // The data-scaling dialog is repainted only while it is showing.
  if (CustomDataScalingWindow::IsVisible()) CustomDataScalingWindow::Instance()->update();
}

void RefreshSizeFigures() {
  // Nothing is recalculated while the border dialog is hidden.
  if (CustomBorderWindow::IsVisible()) BorderGridAreaCalc();
}

}  // namespace ControlModule
