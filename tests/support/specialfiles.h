#pragma once
// What a user may name to the program that is not a file: a named pipe, a
// socket, a device, a folder; and a file larger than any the program reads.
// And the other end of a named pipe, opened only long after, so that an open
// or a read that waits for it fails a test instead of hanging it.

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// One of each, made in a folder of the test's and named after what it is
// with the given ending ("pipe.png"), each with the reason the program gives
// for refusing it. The pipe is open to every user, so that an ordinary user
// meets only the obstacle a test means. The device is a link to /dev/null,
// which anybody may read and write without harm.
class NotFiles {
 public:
  struct Entry {
    QString path;
    std::string reason;
  };

  NotFiles(const QString& folder, const QString& ending) {
    const QDir dir(folder);
    pipe_ = dir.filePath(QStringLiteral("pipe") + ending);
    EXPECT_EQ(mkfifo(QFile::encodeName(pipe_).constData(), 0666), 0) << std::strerror(errno);
    EXPECT_EQ(chmod(QFile::encodeName(pipe_).constData(), 0666), 0) << std::strerror(errno);

    const QString socketPath = dir.filePath(QStringLiteral("socket") + ending);
    socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);

    const QString device = dir.filePath(QStringLiteral("device") + ending);
    EXPECT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    const QString subfolder = dir.filePath(QStringLiteral("folder") + ending);
    EXPECT_TRUE(QDir(folder).mkdir(QStringLiteral("folder") + ending));

    entries_ = {{pipe_, "it is a named pipe, not a file"},
                {socketPath, "it is a socket, not a file"},
                {device, "it is a device, not a file"},
                {subfolder, "it is a folder, not a file"}};
  }
  ~NotFiles() {
    if (socket_ >= 0) close(socket_);
  }
  NotFiles(const NotFiles&) = delete;
  NotFiles& operator=(const NotFiles&) = delete;

  const std::vector<Entry>& Entries() const { return entries_; }
  const QString& Pipe() const { return pipe_; }

 private:
  QString pipe_;
  int socket_ = -1;
  std::vector<Entry> entries_;
};

// A file of 200 GB at path, in place of what was there, that takes no room on
// the disk (it is sparse): a reader that took its size for what it can hold
// would ask for more memory than there is.
[[nodiscard]] inline ::testing::AssertionResult PutHugeFile(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.resize(qint64{200} << 30)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no huge file at " << qPrintable(path) << ": "
                                       << qPrintable(file.errorString());
}

// The other end of a named pipe, opened on a thread of its own only after a
// while, unless it goes first. Came() tells whether it came: whether what the
// test did while it lived took longer than its while, as an open or a read
// that waited for it does.
class LatePipeEnd {
 public:
  // So long that something which waited for the other end stands apart from
  // anything that did not, however busy the machine.
  static constexpr std::chrono::seconds kLate{20};

  ~LatePipeEnd() {
    done_ = true;
    thread_.join();
  }
  LatePipeEnd(const LatePipeEnd&) = delete;
  LatePipeEnd& operator=(const LatePipeEnd&) = delete;

  bool Came() const { return came_; }

 protected:
  // `use` gets the pipe's path and the flag that tells it to stop.
  template <typename Use>
  LatePipeEnd(const QString& pipe, std::chrono::milliseconds after, Use use)
      : thread_([this, path = QFile::encodeName(pipe), after, use] {
          const auto until = std::chrono::steady_clock::now() + after;
          while (!done_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          if (done_) return;
          came_ = true;
          use(path, done_);
        }) {}

 private:
  std::atomic<bool> done_{false};
  std::atomic<bool> came_{false};
  std::thread thread_;
};

// Reads the pipe until it goes: a write that waits for a reader then ends.
class LateReader : public LatePipeEnd {
 public:
  explicit LateReader(const QString& pipe, std::chrono::milliseconds after = kLate)
      : LatePipeEnd(pipe, after, [](const QByteArray& path, const std::atomic<bool>& done) {
          const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK);
          char buffer[4096];
          while (!done)
            if (fd < 0 || read(fd, buffer, sizeof buffer) <= 0)
              std::this_thread::sleep_for(std::chrono::milliseconds(10));
          if (fd >= 0) close(fd);
        }) {}
};

// Writes a few bytes into the pipe as soon as something has it open for
// reading, and closes it: a read that waits for a writer then ends.
class LateWriter : public LatePipeEnd {
 public:
  explicit LateWriter(const QString& pipe, std::chrono::milliseconds after = kLate)
      : LatePipeEnd(pipe, after, [](const QByteArray& path, const std::atomic<bool>& done) {
          // Fails until a reader has the pipe open.
          int fd = -1;
          while (!done && (fd = open(path.constData(), O_WRONLY | O_NONBLOCK)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          if (fd < 0) return;
          constexpr char kBytes[] = "neither a picture nor settings";
          EXPECT_GT(write(fd, kBytes, sizeof kBytes), 0);
          close(fd);
        }) {}
};
