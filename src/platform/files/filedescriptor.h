#pragma once
// A file the system opened for the program, closed when it goes.

class FileDescriptor {
 public:
  // Takes fd, as open gives it: a negative fd is none.
  explicit FileDescriptor(int fd);
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;

  int Get() const { return fd_; }

 private:
  int fd_;
};
