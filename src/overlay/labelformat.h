#pragma once
// The text of a dimension label: a whole number in the user's units, in
// digits only, the same for the grid lines and the extra lines.

#include "platform/numbers/numbers.h"

#include <QString>

namespace overlaylabels {

inline QString Fmt(double v) { return numbers::Format(v, QStringLiteral("#####")); }

}  // namespace overlaylabels
