#pragma once
// The aspect ratios by name: short side over long side, each a 32-bit float
// widened to double. "Variable" is the free aspect 0; any other text reads
// as its leading number.

#include <QString>

double AspectZazizValue(const QString& text);
