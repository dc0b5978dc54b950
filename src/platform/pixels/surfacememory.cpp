#include "platform/pixels/surfacememory.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <utility>

namespace {

// Smaller surfaces (icons, a small overlay) come and go cheaply.
constexpr std::size_t kPooledBytes = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// A spare for each kind of surface the overlay makes at every resize step:
// its picture, its mask, and any other.
constexpr std::size_t kKinds = 3;
std::size_t KindOf(QImage::Format format) {
  switch (format) {
    case QImage::Format_Indexed8: return 0;
    case QImage::Format_Grayscale8: return 1;
    default: return 2;
  }
}

std::size_t WholeHugePages(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// Memory kept for surfaces of this many bytes: up to twice that, rounded up
// to whole huge pages (a screen's mask of 2 MB keeps the 4 MB it is given).
bool TooLarge(std::size_t capacity, std::size_t bytes) { return capacity > WholeHugePages(2 * bytes); }

struct Block {
  void* memory;
  std::size_t capacity;
  std::size_t kind;  // which spare it may become
};

class Pool {
 public:
  // A surface of bytes is asked for: the spare memory when it fits, else
  // none (and a spare too large for it is let go).
  Block* Take(std::size_t bytes, std::size_t kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    lastAsked_[kind] = bytes;
    if (Block* spare = std::exchange(spare_[kind], nullptr)) {
      if (spare->capacity >= bytes && !TooLarge(spare->capacity, bytes)) return spare;
      Free(spare);
    }
    return nullptr;
  }

  // Room for a drag to grow the overlay a while. The memory is asked for in
  // huge pages where the system has them: the guides are drawn and read a
  // few pixels on every row, a page apart each, and with small pages the
  // processor spends longer finding the pages than drawing.
  static Block* Allocate(std::size_t bytes, std::size_t kind) {
    for (std::size_t capacity : {bytes + bytes / 4, bytes}) {
      capacity = WholeHugePages(capacity);
      if (void* memory = std::aligned_alloc(kHugePage, capacity)) {
#ifdef MADV_HUGEPAGE
        madvise(memory, capacity, MADV_HUGEPAGE);
#endif
        return new Block{memory, capacity, kind};
      }
    }
    return nullptr;
  }

  void Give(Block* block) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (TooLarge(block->capacity, lastAsked_[block->kind])) return Free(block);
    if (Block* old = std::exchange(spare_[block->kind], block)) Free(old);
  }

 private:
  static void Free(Block* block) {
    std::free(block->memory);
    delete block;
  }

  std::mutex mutex_;
  std::array<Block*, kKinds> spare_{};
  std::array<std::size_t, kKinds> lastAsked_{};
};

// Never destroyed: a surface may be released at exit, after static objects.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

void Release(void* block) { ThePool().Give(static_cast<Block*>(block)); }

}  // namespace

QImage SurfaceImage(int w, int h, QImage::Format format) {
  const int depth = QImage::toPixelFormat(format).bitsPerPixel();
  const qsizetype bytesPerLine = (qsizetype{w} * depth + 31) / 32 * 4;
  const auto bytes = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(h);
  const std::size_t kind = KindOf(format);
  Block* block = ThePool().Take(bytes, kind);
  if (!block && bytes < kPooledBytes) return QImage(w, h, format);
  if (!block) block = Pool::Allocate(bytes, kind);
  if (!block) return {};
  return QImage(static_cast<uchar*>(block->memory), w, h, bytesPerLine, format, Release, block);
}
