#include "platform/files/keptcopy.h"

#include "platform/files/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

namespace keptcopy {

namespace {

// Names tried in one folder before it counts as one that cannot take the
// copy: each is in use only where copies of earlier saves were kept.
constexpr int kMostNames = 100;

Kept Failed(const QString& why) { return {FileDescriptor(-1), FileDescriptor(-1), {}, {}, why}; }

// The copy's name at the given try, counted from 1: ".photo.bmp.before-save",
// ".photo.bmp.before-save-2". A name that would pass the system's longest
// loses the end of the original's, so that a long name gets a copy too.
QByteArray NameFor(QString original, int attempt) {
  const QByteArray ending = QByteArrayLiteral(".before-save") +
                            (attempt == 1 ? QByteArray() : QByteArrayLiteral("-") + QByteArray::number(attempt));
  for (;;) {
    const QByteArray name = '.' + QFile::encodeName(original) + ending;
    if (name.size() <= NAME_MAX) return name;
    original.chop(original.size() > 1 && original.back().isLowSurrogate() ? 2 : 1);
  }
}

Kept MakeIn(const QString& folder, const QString& original, mode_t mode, const std::function<QString(int copy)>& fill) {
  FileDescriptor directory(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Get() < 0) return Failed(regularfile::SystemReason(errno));
  QByteArray name;
  int opened = -1;
  for (int attempt = 1; opened < 0; ++attempt) {
    name = NameFor(original, attempt);
    // Exclusively: a file already of that name may be the copy of an earlier
    // save, and a link of that name may point anywhere.
    opened = ::openat(directory.Get(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (opened < 0 && (errno != EEXIST || attempt == kMostNames)) return Failed(regularfile::SystemReason(errno));
  }
  FileDescriptor file(opened);
  QString failure = fill(file.Get());
  if (failure.isEmpty()) failure = regularfile::Sync(file.Get());
  // Its name on the disk too, so that a crash of the machine leaves it.
  if (failure.isEmpty()) failure = regularfile::Sync(directory.Get());
  if (!failure.isEmpty()) {
    ::unlinkat(directory.Get(), name.constData(), 0);
    return Failed(failure);
  }
  const QString path = QDir(folder).filePath(QFile::decodeName(name));
  return {std::move(file), std::move(directory), name, QDir::toNativeSeparators(path), {}};
}

}  // namespace

Kept Make(const QString& path, mode_t mode, const std::function<QString(int copy)>& fill) {
  const QFileInfo original(path);
  Kept beside = MakeIn(original.absolutePath(), original.fileName(), mode, fill);
  if (beside.failure.isEmpty()) return beside;
  // The temporary folder needs no folder the user may write, and is often
  // on another disk. Qt names none where the one TMPDIR names is missing.
  const QString temporary = QDir::tempPath();
  Kept there = MakeIn(temporary, original.fileName(), mode, fill);
  if (!there.failure.isEmpty()) {
    const QString where = temporary.isEmpty() ? QStringLiteral("the temporary folder")
                                              : QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(temporary));
    there.failure = QStringLiteral("what it holds could not be kept aside while it is written, neither beside it (%1) "
                                   "nor in %2 (%3)")
                        .arg(beside.failure, where, there.failure);
  }
  return there;
}

void Remove(const Kept& kept) {
  // A copy left by a removal that fails, or that a crash keeps from the
  // disk, is the old picture whole where the README says: the write is done
  // all the same.
  if (::unlinkat(kept.folder.Get(), kept.name.constData(), 0) == 0) regularfile::Sync(kept.folder.Get());
}

}  // namespace keptcopy
