/*
 * Owns one descriptor and closes it on destruction. A moved-from object holds -1 and closes
 * nothing.
 */
#include "platform/files/filedescriptor.h"

#include <unistd.h>

#include <utility>

FileDescriptor::FileDescriptor(int fd) : fd_(fd) {}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
