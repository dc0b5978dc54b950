// A plain window for the end-to-end tests: it fills itself with one colour
// and prints every mouse press it receives, so a test can tell whether a
// click passed through the overlay above it. It also prints every request
// to close it and stays open, so a test can count the closes that reach it.

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>

class ClickTarget : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 255)); }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->globalPosition().toPoint();
    std::printf("click %d %d\n", p.x(), p.y());
    std::fflush(stdout);
  }
  void closeEvent(QCloseEvent* e) override {
    std::printf("close\n");
    std::fflush(stdout);
    e->ignore();
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 5) {
    std::fprintf(stderr, "usage: clicktarget left top width height\n");
    return 2;
  }
  ClickTarget window;
  window.setWindowTitle("click target");
  window.setWindowFlag(Qt::FramelessWindowHint);
  window.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  window.show();
  return app.exec();
}
