/*
 * Hands addresses to QDesktopServices, or, while recording, keeps them in a list in call order;
 * both switches empty the list.
 */
#include "platform/widgets/links.h"

#include <QDesktopServices>
#include <QUrl>

namespace links {

namespace {

bool recording = false;
QStringList recorded;

}  // namespace

void Open(const QString& address) {
  if (recording) {
    recorded.append(address);
    return;
  }
  QDesktopServices::openUrl(QUrl(address));
}

void RecordInstead() {
  recording = true;
  recorded.clear();
}

QStringList Opened() { return recorded; }

void UseSystem() {
  recording = false;
  recorded.clear();
}

}  // namespace links
