#pragma once
// Web and mail addresses handed to the system, which opens them in the
// default browser or mail program; the program waits for no result. Tests
// record the addresses instead of opening anything.

#include <QString>
#include <QStringList>

namespace links {

void Open(const QString& address);

// Testing: from now on every address is recorded, not opened; the record
// starts empty.
void RecordInstead();
// The addresses recorded since RecordInstead, in order.
QStringList Opened();
// Addresses go to the system again.
void UseSystem();

}  // namespace links
