#include "app/pictures.h"

#include "platform/files/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <array>
#include <cstddef>
#include <optional>

namespace {

enum PictureId : std::size_t {
#define QDV_PICTURE_ID(name, file) k_##name,
  QDV_PICTURES(QDV_PICTURE_ID)
#undef QDV_PICTURE_ID
  kPictureCount
};

constexpr std::array<const char*, kPictureCount> kFiles = {
#define QDV_PICTURE_FILE(name, file) file,
    QDV_PICTURES(QDV_PICTURE_FILE)
#undef QDV_PICTURE_FILE
};

// Pictures are only touched from the GUI thread, so plain statics suffice.
struct Store {
  std::optional<QString> folder;  // none: the default beside the executable
  std::array<PicturePtr, kPictureCount> cache;
};

Store& TheStore() {
  static Store store;
  return store;
}

// The program's pictures are icons and a banner of a few kilobytes each: a
// file far larger is not one of them.
constexpr regularfile::Limit kLargestPicture{1 << 20, "a picture of the program's own"};

QString PathOf(const QString& file) { return PictureFolder() + QLatin1Char('/') + file; }

PicturePtr Cached(PictureId id) {
  PicturePtr& slot = TheStore().cache[id];
  if (!slot) slot = Picture::Load(PathOf(QLatin1String(kFiles[id])), kLargestPicture);
  return slot;
}

// With its transparency, which a Picture does not keep.
QImage IconOfSide(int side) {
  return QImage::fromData(regularfile::Read(PathOf(IconFileName(side)), kLargestPicture).bytes);
}

}  // namespace

QString PictureFolderFrom(const QString& programFolder) {
  const QString beside = programFolder + QStringLiteral("/resources");
  if (QFileInfo(beside).isDir()) return beside;
  // No absolute path: the installed tree may be moved, or installed into
  // another prefix than the one the build was configured for.
  return QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(QDV_PICTURES_FROM_PROGRAM));
}

QString PictureFolder() {
  const Store& store = TheStore();
  if (store.folder) return *store.folder;
  return PictureFolderFrom(QCoreApplication::applicationDirPath());
}

// An empty folder means the default one again, so callers can undo a change.
void SetPictureFolder(const QString& folder) {
  Store& store = TheStore();
  if (folder.isEmpty()) {
    store.folder.reset();
  } else {
    store.folder = folder;
  }
  for (PicturePtr& picture : store.cache) picture.reset();
}

QString IconFileName(int side) { return QStringLiteral("icon-%1.png").arg(side); }

QIcon ProgramIcon() {
  QIcon icon;
  for (const int side : kIconSides) {
    const QImage image = IconOfSide(side);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

qsizetype PictureFileCount() { return kPictureCount + std::size(kIconSides); }

QStringList MissingPictures() {
  QStringList missing;
  for (std::size_t id = 0; id < kPictureCount; ++id) {
    if (!Cached(static_cast<PictureId>(id))) missing << QLatin1String(kFiles[id]);
  }
  for (const int side : kIconSides) {
    if (IconOfSide(side).isNull()) missing << IconFileName(side);
  }
  return missing;
}

#define QDV_DEFINE_PICTURE(name, file) \
  PicturePtr name() { return Cached(k_##name); }
QDV_PICTURES(QDV_DEFINE_PICTURE)
#undef QDV_DEFINE_PICTURE
