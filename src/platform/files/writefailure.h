#pragma once
// Why a write failed, and what it left of a file it had begun to change.

#include <QString>

struct WriteFailure {
  // The system's reason ("No space left on device") or a refusal's, a
  // clause for a message; empty when the write did not fail.
  QString reason;
  // Why a file written in place could not be given back what it held; empty
  // when it was, or when it was never changed.
  QString notPutBack;
  // Where what it held is kept, when it could not be put back; empty
  // otherwise. A default, so that a failure that changed nothing is given
  // as {reason, {}}.
  QString keptIn = {};
};
