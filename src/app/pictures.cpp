#include "app/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

PicturePtr Cached(PictureId id) {
  PicturePtr& slot = TheStore().cache[id];
  if (!slot) {
    slot = Picture::Load(PictureFolder() + QLatin1Char('/') + QLatin1String(kFiles[id]), kLargestPicture);
  }
  return slot;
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

#define QDV_DEFINE_PICTURE(name, file) \
  PicturePtr name() { return Cached(k_##name); }
QDV_PICTURES(QDV_DEFINE_PICTURE)
#undef QDV_DEFINE_PICTURE
