// With a compositing manager, a window's new pixels reach the screen only
// once the manager has drawn them: a capture that waits for that reads them,
// one that does not may read the old ones.

#include "platform/compositedscreen.h"
#include "platform/windowshape.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class Colour : public QWidget {
 public:
  Colour() : QWidget(nullptr, Qt::FramelessWindowHint) {}
  QColor colour = Qt::blue;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

struct CompositedScreen : ::testing::Test {
  static inline QProcess* manager = nullptr;
  static void SetUpTestSuite() {
    manager = new QProcess;
    manager->start(QStringLiteral("xcompmgr"), {});
    QElapsedTimer waited;
    waited.start();
    while (!windowshape::CompositingManagerRunning() && waited.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  static void TearDownTestSuite() {
    manager->kill();
    manager->waitForFinished();
    delete manager;
  }
};

QRgb ScreenPixel(QPoint at) {
  return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0) & 0xFFFFFFu;
}

TEST_F(CompositedScreen, AWindowsNewColourIsOnTheScreenOnceDrawn) {
  ASSERT_TRUE(windowshape::CompositingManagerRunning()) << "xcompmgr did not start";
  Colour window;
  window.setGeometry(100, 100, 200, 200);
  window.show();
  QElapsedTimer waited;
  waited.start();
  while (!window.windowHandle()->isExposed() && waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  for (int round = 0; round < 60; ++round) {
    window.colour = round % 2 ? Qt::red : Qt::blue;
    window.repaint();
    compositedscreen::WaitUntilDrawn(QRect(100, 100, 200, 200));
    ASSERT_EQ(ScreenPixel({200, 200}), window.colour.rgb() & 0xFFFFFFu) << "round " << round;
  }
}

}  // namespace
