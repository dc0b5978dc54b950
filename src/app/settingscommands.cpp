// The settings commands: save to a chosen file, open a chosen file, save the
// default file, and remove the default files.

#include "app/settingscommands.h"

#include "app/controlmodule.h"
#include "app/filetypes.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace CM = ControlModule;

namespace {

QList<dialogs::FileType> SettingsFileTypes() {
  const FileType& qvd = FileTypesData::qvd();
  return {{qvd.Name, qvd.Extensions.first().mid(1)}};
}

void ReportDefaultUnsaved(const QString& why) {
  dialogs::Message(QStringLiteral("The default settings were not saved: %1.").arg(why));
}

}  // namespace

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

void ControlModule::SaveSettingsSub() {
  FileActive = dialogs::SaveFile(QStringLiteral("Save Settings"), SettingsFileTypes(), QStringLiteral("QVSettings"));
  if (FileActive.isEmpty()) return;
  if (SaveSubSharedCode()) DefaultSettings = false;
}

void ControlModule::OpenSettingsSub() {
  FileActive = dialogs::OpenFile(QStringLiteral("Open Settings"), SettingsFileTypes());
  if (!FileActive.isEmpty()) OpenSubSharedCode();
  DefaultSettings = false;
}

void ControlModule::SaveDefaultSub() {
  FileActive = SettingsFolder();
  if (FileActive.isEmpty())
    return ReportDefaultUnsaved(QStringLiteral("the desktop names no folder for application data"));
  const QFileInfo folder(FileActive);
  const QString shown = QDir::toNativeSeparators(FileActive);
  // Never written through: something else of that name is not ours to use.
  if (folder.exists() && !folder.isDir())
    return ReportDefaultUnsaved(QStringLiteral("\"%1\" is a file, not a folder").arg(shown));
  if (!folder.exists() && !QDir().mkpath(FileActive))
    return ReportDefaultUnsaved(QStringLiteral("the folder \"%1\" could not be created").arg(shown));
  FileActive = QDir(FileActive).filePath(ProgramDefault);
  if (SaveSubSharedCode()) DefaultSettings = true;
}
