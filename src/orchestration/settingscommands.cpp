// The settings commands: save to a chosen file, open a chosen file, save the
// default file in the program's settings folder.

#include "orchestration/settingscommands.h"

#include "app/controlmodule.h"
#include "app/filetypes.h"
#include "app/settingsfolder.h"
#include "orchestration/settingsfile.h"
#include "platform/dialogs/dialogs.h"

#include <QDir>
#include <QFileInfo>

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
