// Saves the picture on the X clipboard to a file, for the end-to-end tests:
// clipboardimage file.png; exit code 1 when the clipboard holds no picture.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: clipboardimage file.png\n");
    return 2;
  }
  const QImage picture = QGuiApplication::clipboard()->image();
  return !picture.isNull() && picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
