#pragma once

#include <QString>

// The built-in instructions, plain text: sections apart by an empty line,
// each under its heading in capitals.
QString InstructionText();
