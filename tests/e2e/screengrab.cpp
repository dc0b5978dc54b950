// Saves what the X server shows on its screen, as a PNG file, for the
// end-to-end tests: screengrab file.png. ImageMagick's import takes seconds
// of its own for each picture where windows of other depths lie about
// (mutter's frames), which a test that takes screenshots until the screen
// shows what it waits for cannot afford.

#include <xcb/xcb.h>

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screengrab file.png\n");
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "screengrab: no X display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const int width = screen->width_in_pixels;
  const int height = screen->height_in_pixels;
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, width, height, ~0u), nullptr);
  // A screen of depth 24 comes as 32 bits a pixel, rows unpadded.
  if (!image || xcb_get_image_data_length(image) != width * height * 4) {
    std::fprintf(stderr, "screengrab: the X server gave no picture of 32 bits a pixel\n");
    return 1;
  }
  const QImage picture(xcb_get_image_data(image), width, height, width * 4, QImage::Format_RGB32);
  // Little compression: the picture is read once, at once.
  const bool saved = picture.save(QString::fromLocal8Bit(argv[1]), "PNG", 90);
  std::free(image);
  xcb_disconnect(c);
  return saved ? 0 : 1;
}
