#pragma once
// The settings file's type: named "qvd/binary", ending ".qvd", Mac file type
// "PREF". The settings dialogs filter by it and the writer creates files of it.

#include <QString>
#include <QStringList>

struct FileType {
  QString Name;
  QStringList Extensions;
  QString MacType;
  QString MacCreator;
  QString MimeType;
  QString ConformsTo;
  bool Imported = false;

  // A file-dialog filter that offers files of this type and no others.
  QString DialogFilter() const;
};

namespace FileTypesData {

// Declares the type; runs once at start-up, before anything uses it.
void _Initialize();
// The declared type; its text form is its name.
const FileType& qvd();

}  // namespace FileTypesData
