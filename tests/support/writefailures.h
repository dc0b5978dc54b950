#pragma once
// Writes that fail as they do on users' machines: part-way through, as on a
// full disk, or refused by a folder's permissions or a read-only file system.
// A small file system that a write fills is a full disk too.

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

// For as long as it lives, no file this process writes grows past the
// limit: a write across it fails part-way with "File too large", as one to a
// full disk does, instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before_), 0);
    signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signalBefore_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*signalBefore_)(int) = SIG_DFL;
};

// For as long as it lives, a process started as root writes as an ordinary
// user, so that permissions stop it as they stop users (root writes into
// any folder). Only the effective user changes, so root comes back.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() : wasRoot_(geteuid() == 0) {
    if (wasRoot_) {
      EXPECT_EQ(seteuid(kNobody), 0);
    }
  }
  ~AsOrdinaryUser() {
    if (wasRoot_) {
      EXPECT_EQ(seteuid(0), 0);
    }
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot_;
};

// For as long as it lives, this folder is another file system to the
// calling thread: mountOver mounts one over it in a mount namespace of that
// thread alone, so nothing else on the machine sees it. At its end the
// thread goes back to the namespace it came from and the folder it was in;
// the private namespace and its mount go with it. Needs the right to mount:
// Refused() tells that the system denied it (not root, or root without
// CAP_SYS_ADMIN), Mounted() whether it worked.
class PrivateMount {
 public:
  PrivateMount(const QString& folder, const std::function<bool(const char* folder)>& mountOver) {
    home_ = open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    here_ = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (home_ < 0 || here_ < 0 || unshare(CLONE_NEWNS) != 0) {
      error_ = errno;
      return;
    }
    left_ = true;
    mounted_ = mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mountOver(QFile::encodeName(folder).constData());
    if (!mounted_) error_ = errno;
  }
  ~PrivateMount() {
    if (left_) {
      EXPECT_EQ(setns(home_, CLONE_NEWNS), 0) << std::strerror(errno);
      // Joining a mount namespace moves the thread to its root folder.
      EXPECT_EQ(fchdir(here_), 0) << std::strerror(errno);
    }
    if (home_ >= 0) close(home_);
    if (here_ >= 0) close(here_);
  }
  PrivateMount(const PrivateMount&) = delete;
  PrivateMount& operator=(const PrivateMount&) = delete;

  bool Mounted() const { return mounted_; }
  bool Refused() const { return error_ == EPERM; }
  const char* Why() const { return std::strerror(error_); }

 private:
  int home_ = -1;  // the mount namespace the thread came from
  int here_ = -1;  // the folder it was in
  bool left_ = false;
  bool mounted_ = false;
  int error_ = 0;
};

// The folder mounted over itself read-only.
class ReadOnlyFileSystem : public PrivateMount {
 public:
  explicit ReadOnlyFileSystem(const QString& folder)
      : PrivateMount(folder, [](const char* f) {
          return mount(f, f, nullptr, MS_BIND, nullptr) == 0 &&
                 mount(nullptr, f, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        }) {}
};

// An empty file system of this many bytes in the folder's place, which a
// write fills as one fills a disk.
class SmallFileSystem : public PrivateMount {
 public:
  SmallFileSystem(const QString& folder, qint64 bytes)
      : PrivateMount(folder, [bytes](const char* f) {
          return mount("tmpfs", f, "tmpfs", 0, QByteArray("size=" + QByteArray::number(bytes)).constData()) == 0;
        }) {}
};
