// Saving the screen area under the overlay as an image file.

#include "overlay/myoverlay.h"
#include "platform/files/atomicfile.h"
#include "platform/dialogs/dialogs.h"
#include "platform/files/gifwriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QStringList>

namespace {

struct ImageFormat {
  const char* ending;
  const char* format;  // QImageWriter's name; "gif" goes through our own writer
};

// Endings compare without regard to case; the long forms are the ones users
// type as often as the short ones.
constexpr ImageFormat kFormats[] = {{"gif", "gif"}, {"png", "png"}, {"jpg", "jpeg"}, {"jpeg", "jpeg"},
                                    {"tif", "tiff"}, {"tiff", "tiff"}, {"bmp", "bmp"}};

const ImageFormat* FormatOf(const QString& path) {
  const QString ending = QFileInfo(path).suffix();
  for (const ImageFormat& f : kFormats)
    if (ending.compare(QLatin1String(f.ending), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

QString KnownEndings() {
  QStringList endings;
  for (const ImageFormat& f : kFormats) endings << QStringLiteral(".") + QLatin1String(f.ending);
  return endings.join(QStringLiteral(", "));
}

// The whole file is made in memory first: encoders go on after a write
// that failed, so a file written as it is encoded could be left part-done
// and taken for saved. Returns why it failed, or nothing.
WriteFailure Write(const QImage& picture, const QString& path, const ImageFormat& format) {
  QString error;
  QByteArray bytes;
  if (qstrcmp(format.format, "gif") == 0) {
    bytes = gifwriter::EncodeGif(picture, &error);
  } else {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.format);
    if (!writer.write(picture)) error = writer.errorString();
  }
  if (!error.isEmpty()) return {error, {}};
  return atomicfile::Write(path, bytes);
}

void SaveAs(const QImage& picture, const QString& path) {
  const ImageFormat* format = FormatOf(path);
  if (!format) {
    dialogs::Message(QStringLiteral("The image was not saved as \"%1\": the program writes image files ending in %2.")
                         .arg(QFileInfo(path).fileName(), KnownEndings()));
    return;
  }
  const WriteFailure failure = Write(picture, path, *format);
  if (!failure.reason.isEmpty())
    dialogs::Message(atomicfile::FailureMessage(QStringLiteral("The image could not be saved as"), path, failure));
}

}  // namespace

void MyOverlay::ImageSave() {
  const QImage picture = ImageCapture(QStringLiteral("Nothing was saved."));
  if (!picture.isNull()) {
    const QString path =
        dialogs::SaveFile(QStringLiteral("Save Image File"),
                          {{QStringLiteral("PNG"), QStringLiteral("png")},
                           {QStringLiteral("JPEG"), QStringLiteral("jpg")},
                           {QStringLiteral("BMP"), QStringLiteral("bmp")}},
                          QStringLiteral("untitled.png"));
    if (!path.isEmpty()) SaveAs(picture, path);
  }
  RedrawGrid();
}
