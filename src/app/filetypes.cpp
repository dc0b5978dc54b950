/*
 * Holds the single settings file type, filled by _Initialize and handed out by reference through
 * qvd(), and builds its file-dialog filter.
 */
#include "app/filetypes.h"

namespace {
FileType qvdType;
}

// Each extension gets a leading star, so Name "qvd/binary" with ".qvd" gives "qvd/binary (*.qvd)".
QString FileType::DialogFilter() const {
  QStringList patterns;
  for (const QString& extension : Extensions) patterns << QLatin1Char('*') + extension;
  return QStringLiteral("%1 (%2)").arg(Name, patterns.join(QLatin1Char(' ')));
}

namespace FileTypesData {

void _Initialize() {
  // Starts from a default-constructed value, so calling this a second time leaves no earlier field
  // behind.
  qvdType = FileType{};
  qvdType.Name = QStringLiteral("qvd/binary");
  qvdType.Extensions = {QStringLiteral(".qvd")};
  qvdType.MacType = QStringLiteral("PREF");
  qvdType.MacCreator.clear();
  qvdType.MimeType.clear();
  qvdType.Imported = true;
  qvdType.ConformsTo.clear();
}

const FileType& qvd() { return qvdType; }

}  // namespace FileTypesData
