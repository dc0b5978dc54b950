/*
 * Checks at start that every picture loads. Where some do not, it reports which ones and the
 * folder looked in, on standard error and in a message box.
 */
#include "orchestration/picturesatstart.h"

#include "app/pictures.h"
#include "platform/dialogs/dialogs.h"

#include <QDir>
#include <cstdio>

namespace {

QString WhatIsMissing(const QStringList& missing) {
  const QString folder = QDir::toNativeSeparators(PictureFolder());
  // When no picture at all is found, the text says where a build or an install keeps them, instead
  // of listing every name.
  if (missing.size() == PictureFileCount()) {
    return QStringLiteral(
               "Quorvande Devuva Varid cannot start: none of its pictures is in %1. A build has them in the "
               "folder resources beside the program, an install in share/%2/pictures beside its bin folder: "
               "start it from its build folder or from where it was installed.")
        .arg(folder, QStringLiteral(QDV_APP_ID));
  }
  return QStringLiteral(
             "Quorvande Devuva Varid cannot start: these of its pictures in %1 are missing or do not load: %2. "
             "Build or install it again.")
      .arg(folder, missing.join(QStringLiteral(", ")));
}

}  // namespace

bool PicturesAtStartAreThere() {
  const QStringList missing = MissingPictures();
  if (missing.isEmpty()) return true;
  const QString text = WhatIsMissing(missing);
  // The text goes to standard error before the message box, which waits for the user.
  std::fprintf(stderr, "%s\n", qPrintable(text));
  dialogs::Message(text);
  return false;
}
