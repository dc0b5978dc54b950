#include "app/settingsfolder.h"

#include "app/controlmodule.h"
#include "platform/dialogs/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace CM = ControlModule;

QString SettingsFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return data.isEmpty() ? QString() : QDir(data).filePath(CM::ProgramFolder);
}

bool DeleteDefaultSettingsFiles() {
  const QString folder = SettingsFolder();
  if (folder.isEmpty()) return true;
  for (const QString& name : {CM::ProgramDefault, CM::ProgramLast}) {
    const QString path = QDir(folder).filePath(name);
    const QFileInfo entry(path);
    // A link counts whether or not what it points to exists.
    if (!entry.exists() && !entry.isSymLink()) continue;
    // Unlinks the entry; a folder of that name refuses and is left whole.
    QFile file(path);
    if (!file.remove()) {
      dialogs::Message(QStringLiteral("The default settings file \"%1\" could not be deleted: %2. Nothing was reset.")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
      return false;
    }
  }
  return true;
}
