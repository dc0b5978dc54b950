/*
 * Builds the border size caption from the overlay's width, height and area, each multiplied by
 * DataScaling.
 */
#include "app/bordersizecaption.h"

#include "app/controlmodule.h"
#include "platform/numbers/numbers.h"

#include <cmath>

namespace ControlModule {

QString BorderSizeCaption() {
  const double ds = DataScaling;
  // The area is the unscaled product times ds squared. For example, 324 by 200 at ds 2 gives 648 x
  // 400 = 259,200.
  return QStringLiteral("Border size:  ") + numbers::Format(OverlayWidth * ds, QStringLiteral("##,###")) +
         QStringLiteral(" x ") + numbers::Format(OverlayHeight * ds, QStringLiteral("##,###")) + QStringLiteral(" = ") +
         numbers::Format(static_cast<double>(OverlayWidth * OverlayHeight) * std::pow(ds, 2),
                         QStringLiteral("#,###,###"));
}

}  // namespace ControlModule
