// Cutting the capture rectangle out of the whole screen, in device pixels,
// and where the whole screen comes from: the screen itself, or in a Wayland
// session the desktop's screenshot portal.

#include "platform/capture/portalscreenshot.h"
#include "platform/capture/screenshotrect.h"
#include "support/fakeportal.h"
#include "support/specialfiles.h"
#include "support/waiting.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// How long the capture waits for an answer that comes: the portal's answer
// goes through a bus daemon, which a busy machine may keep waiting.
constexpr auto kPatient = 30s;
// How long it waits for one that never comes.
constexpr auto kShort = 300ms;
// How long it waits for one that comes only after the wait: a withdrawn
// request listens as long again, for the late answer to come through the
// bus, which a busy machine may keep waiting for more than kShort.
constexpr auto kBeforeALateAnswer = 5s;

// Every pixel different from its neighbours, so a cut a pixel off shows.
QImage Pattern(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, x / 256 * 40 + y / 256 * 7));
  return picture;
}

struct ScreenshotRectTest : ::testing::Test {
  void SetUp() override {
    screen = Pattern(300, 200);
    SetScreenForTesting(screen);
  }
  void TearDown() override { UseLiveScreen(); }
  QImage screen;
};

TEST_F(ScreenshotRectTest, CutsTheRectangleAndBlacksOutWhatLiesOffTheScreen) {
  const QImage inside = ScreenshotRect(260, 20, 30, 10).picture;
  EXPECT_EQ(inside, screen.copy(260, 20, 30, 10));

  const QImage overEdge = ScreenshotRect(-5, 190, 20, 20).picture;
  ASSERT_EQ(overEdge.size(), QSize(20, 20));
  EXPECT_EQ(overEdge.format(), QImage::Format_RGB32);
  EXPECT_EQ(overEdge.pixel(5, 0), screen.pixel(0, 190));
  EXPECT_EQ(overEdge.pixel(19, 9), screen.pixel(14, 199));
  EXPECT_EQ(overEdge.pixel(4, 0), qRgb(0, 0, 0));
  EXPECT_EQ(overEdge.pixel(5, 10), qRgb(0, 0, 0));
}

TEST_F(ScreenshotRectTest, GivesNothingWithoutASizeOrAScreenAndSaysWhy) {
  struct Case {
    std::int64_t left, top, width, height;
  };
  for (const Case c : {Case{0, 0, 0, 10}, Case{0, 0, 10, -1}, Case{300, 0, 10, 10}, Case{-10, -10, 10, 10},
                       Case{0, 0, INT64_MAX, INT64_MAX}}) {
    SCOPED_TRACE(testing::Message() << c.left << " " << c.top << " " << c.width << " " << c.height);
    const Screenshot shot = ScreenshotRect(c.left, c.top, c.width, c.height);
    EXPECT_TRUE(shot.picture.isNull());
    EXPECT_FALSE(shot.failure.isEmpty());
  }
  SetScreenForTesting(QImage());
  EXPECT_TRUE(ScreenshotRect(0, 0, 10, 10).picture.isNull());
}

// The capture of a Wayland session, through a screenshot portal of the
// tests' own.
struct PortalCaptureTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(portal.Started()) << "dbus-daemon could not be started";
    SetPortalForTesting(portal.ClientBus(), kPatient);
  }
  void TearDown() override { UseLiveScreen(); }

  // The whole desktop in the device pixels the capture rectangle is given in.
  static QSize Desktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen->virtualGeometry().size() * screen->devicePixelRatio();
  }

  FakePortal portal;
};

TEST_F(PortalCaptureTest, TheRectangleIsScaledToThePortalsPictureWhichIsThenRemoved) {
  // A compositor may hand over its picture denser than the desktop that a
  // program under XWayland sees.
  struct Case {
    double density;
    QRect cut;  // of (10, 20, 30, 40)
  };
  for (const Case& c : {Case{1.0, {10, 20, 30, 40}}, Case{2.0, {20, 40, 60, 80}}, Case{1.5, {15, 30, 45, 60}}}) {
    SCOPED_TRACE(c.density);
    const QImage desktop = Pattern(static_cast<int>(Desktop().width() * c.density),
                                   static_cast<int>(Desktop().height() * c.density));
    portal.AnswerWith(desktop);
    const Screenshot shot = ScreenshotRect(10, 20, 30, 40);
    EXPECT_EQ(shot.failure, QString());
    EXPECT_EQ(shot.picture, desktop.copy(c.cut));
    ASSERT_FALSE(portal.PictureFile().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(portal.PictureFile())) << "the portal's file is left behind";
  }
  // Asked for the picture straight away, with a token that names the request.
  EXPECT_EQ(portal.LastOptions().value("interactive"), QVariant(false));
  EXPECT_FALSE(portal.LastOptions().value("handle_token").toString().isEmpty());
}

TEST_F(PortalCaptureTest, APortalThatGivesNoPictureGivesNoneAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<void(FakePortal&)> arrange;
    std::chrono::milliseconds wait;
    const char* says;
  };
  const QString notAllowed = QStringLiteral("the desktop did not allow a screenshot");
  const Case cases[] = {
      {"the user declines", [](FakePortal& p) { p.AnswerWithCode(1); }, kPatient, "declined"},
      {"the desktop refuses", [](FakePortal& p) { p.AnswerWithCode(2); }, kPatient, "refused"},
      {"no answer", [](FakePortal& p) { p.StaySilent(); }, kShort, "no answer within 0.3 seconds"},
      {"no portal", [](FakePortal& p) { p.Leave(); }, kPatient, "has no screenshot portal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPortalForTesting(portal.ClientBus(), c.wait);
    c.arrange(portal);
    const Screenshot shot = ScreenshotRect(0, 0, 10, 10);
    EXPECT_TRUE(shot.picture.isNull());
    EXPECT_TRUE(shot.failure.startsWith(notAllowed)) << qPrintable(shot.failure);
    EXPECT_TRUE(shot.failure.contains(QLatin1String(c.says))) << qPrintable(shot.failure);
  }
}

// The requests to the portal the program keeps.
QList<QObject*> PortalRequests() {
  return qApp->findChildren<QObject*>(QLatin1String(kPortalRequestName), Qt::FindDirectChildrenOnly);
}

// A request left unanswered is withdrawn, and goes a time-out later: the
// portal sends nothing after a Close, so no answer would end it.
TEST_F(PortalCaptureTest, ARequestLeftUnansweredIsWithdrawnAndGoes) {
  SetPortalForTesting(portal.ClientBus(), kShort);
  portal.StaySilent();
  QList<QPointer<QObject>> earlier;
  for (QObject* request : PortalRequests()) earlier << request;
  EXPECT_TRUE(ScreenshotRect(0, 0, 10, 10).picture.isNull());
  const QString token = portal.LastOptions().value("handle_token").toString();
  ASSERT_FALSE(token.isEmpty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !portal.ClosedRequests().isEmpty(); }, kWaitLimitMs));
  ASSERT_EQ(portal.ClosedRequests().size(), 1);
  EXPECT_TRUE(portal.ClosedRequests()[0].endsWith(QLatin1Char('/') + token));

  QList<QObject*> made = PortalRequests();
  made.removeIf([&](QObject* request) { return earlier.contains(request); });
  ASSERT_EQ(made.size(), 1);
  const QPointer<QObject> request = made[0];
  EXPECT_TRUE(QTest::qWaitFor([&] { return request.isNull(); }, kWaitLimitMs)) << "the request stays";
}

TEST_F(PortalCaptureTest, APictureThatCannotBeReadIsNoPicture) {
  portal.AnswerWith(QImage());  // the portal's file never gets written
  const Screenshot shot = ScreenshotRect(0, 0, 10, 10);
  EXPECT_TRUE(shot.picture.isNull());
  EXPECT_TRUE(shot.failure.contains("could not be read")) << qPrintable(shot.failure);
}

// An answer may name anything. What is not a file is not opened, whether
// the answer is awaited or comes late: a named pipe nobody writes would hold
// the program past its wait for as long as nobody does.
TEST_F(PortalCaptureTest, APictureThatIsNotAFileIsRefusedAtOnceAndLeftAsItIs) {
  QTemporaryDir folder;
  const NotFiles notFiles(folder.path(), QStringLiteral(".png"));
  for (const NotFiles::Entry& c : notFiles.Entries()) {
    SCOPED_TRACE(qPrintable(c.path));
    portal.AnswerWithFile(c.path);
    Screenshot shot;
    {
      // Were the reader to wait for a writer, this one ends it.
      const LateWriter writer(notFiles.Pipe());
      shot = ScreenshotRect(0, 0, 10, 10);
      // Once more, late: nobody waits for this answer, which is given a
      // moment to come.
      portal.AnswerLastRequest();
      QTest::qWait(100);
      EXPECT_FALSE(writer.Came()) << "the picture was read from the pipe";
    }
    EXPECT_TRUE(shot.picture.isNull());
    EXPECT_EQ(shot.failure.toStdString(),
              QStringLiteral("the desktop's screenshot \"%1\" could not be read: %2")
                  .arg(c.path, QString::fromStdString(c.reason))
                  .toStdString());
    EXPECT_TRUE(QFileInfo::exists(c.path));
  }
}

// An answer may name a file larger than any screenshot, which would take
// more memory to read than there is.
TEST_F(PortalCaptureTest, AFileLargerThanAnyScreenshotIsRefusedAndLeftAsItIs) {
  QTemporaryDir folder;
  const QString huge = folder.filePath(QStringLiteral("huge.png"));
  ASSERT_TRUE(PutHugeFile(huge));
  portal.AnswerWithFile(huge);
  const Screenshot shot = ScreenshotRect(0, 0, 10, 10);
  EXPECT_TRUE(shot.picture.isNull());
  EXPECT_EQ(shot.failure.toStdString(),
            QStringLiteral("the desktop's screenshot \"%1\" could not be read: it is larger than 256 MB, the most a "
                           "screenshot of the desktop can be")
                .arg(huge)
                .toStdString());
  EXPECT_TRUE(QFileInfo::exists(huge));
}

// A picture file is removed only when the portal wrote it for this program:
// the portal's own answer, to the request awaited, naming a picture written
// since the request was made.
TEST_F(PortalCaptureTest, OnlyThePortalsPictureForTheRequestIsRemoved) {
  QTemporaryDir folder;
  const QString text = folder.filePath(QStringLiteral("notes.png"));
  QFile notes(text);
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("the user's notes, not a picture");
  notes.close();
  const QString old = folder.filePath(QStringLiteral("holiday.png"));
  ASSERT_TRUE(Pattern(Desktop().width(), Desktop().height()).save(old));
  QFile holiday(old);
  ASSERT_TRUE(holiday.open(QIODevice::ReadWrite));
  ASSERT_TRUE(holiday.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  holiday.close();
  struct Case {
    const char* what;
    std::function<void(FakePortal&)> arrange;
    std::chrono::milliseconds wait;
    QString file;
    const char* says;  // empty for a picture
  };
  const Case cases[] = {
      {"not a picture", [&](FakePortal& p) { p.AnswerWithFile(text); }, kPatient, text, "could not be read"},
      {"a picture older than the request", [&](FakePortal& p) { p.AnswerWithFile(old); }, kPatient, old, ""},
      {"another name's answer",
       [&](FakePortal& p) {
         p.AnswerWithFile(old);
         p.AnswerFromAnotherName();
       },
       kShort, old, "no answer within"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPortalForTesting(portal.ClientBus(), c.wait);
    c.arrange(portal);
    const Screenshot shot = ScreenshotRect(0, 0, 10, 10);
    EXPECT_TRUE(shot.failure.contains(QLatin1String(c.says))) << qPrintable(shot.failure);
    EXPECT_EQ(shot.picture.isNull(), *c.says != 0);
    // A moment for a removal to happen, were there one.
    QTest::qWait(100);
    EXPECT_TRUE(QFileInfo::exists(c.file));
  }
}

// Nobody waits for an answer after the time-out, nor for a second one; the
// pictures they bring are removed all the same.
TEST_F(PortalCaptureTest, PicturesOfAnswersNobodyWaitsForAreRemoved) {
  const QImage desktop = Pattern(Desktop().width(), Desktop().height());
  struct Case {
    const char* what;
    bool answersInTime;
  };
  for (const Case c : {Case{"a late answer", false}, Case{"a second answer", true}}) {
    SCOPED_TRACE(c.what);
    SetPortalForTesting(portal.ClientBus(), c.answersInTime ? kPatient : kBeforeALateAnswer);
    if (c.answersInTime)
      portal.AnswerWith(desktop);
    else
      portal.StaySilent();
    EXPECT_EQ(ScreenshotRect(0, 0, 10, 10).picture.isNull(), !c.answersInTime);
    portal.AnswerWith(desktop);
    portal.AnswerLastRequest();
    ASSERT_TRUE(QFileInfo::exists(portal.PictureFile()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(portal.PictureFile()); }, kWaitLimitMs))
        << "the picture is left behind";
  }
}

// While the desktop is asked, clicks, keys and an input method's text reach
// no window, and the program's end (the control window's close ends it)
// ends the wait at once. That the window system's close request goes
// through during the wait, where Qt's own hold-back of input would keep it
// until the wait is over, is tested end to end in a real X server
// (test_portalclose.sh): Qt offers no way to send it from here.
TEST_F(PortalCaptureTest, InputIsDroppedAndTheProgramsEndEndsTheWait) {
  struct Window : QWidget {
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
    int clicks = 0;
  } window;
  auto* field = new QLineEdit(&window);
  window.show();
  QApplication::setActiveWindow(&window);
  field->setFocus();
  ASSERT_TRUE(BecomesActive(&window));
  ASSERT_TRUE(field->hasFocus());
  portal.StaySilent();
  SetPortalForTesting(portal.ClientBus(), kPatient);
  QTimer::singleShot(100ms, &window, [&] {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(150, 50));
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    // An input method hands over what was typed with it this way.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("typed"));
    QCoreApplication::sendEvent(field, &typed);
    QCoreApplication::exit(0);
  });
  const auto start = std::chrono::steady_clock::now();
  const Screenshot shot = ScreenshotRect(0, 0, 10, 10);
  // Ended well before the wait's own end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, kPatient / 3);
  EXPECT_TRUE(shot.failure.contains("closed")) << qPrintable(shot.failure);
  EXPECT_EQ(window.clicks, 0);
  EXPECT_EQ(field->text().toStdString(), "");
  // The application's end stands: every event loop ends at once.
  EXPECT_EQ(QEventLoop().exec(), -1);
  // This test program goes on: a turn of an application loop undoes the
  // end. The turn ends by exit, as the end came: quit would close every
  // window first, and the last one closed asks for the end once more, by
  // an event that would end the next test's loops.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !portal.ClosedRequests().isEmpty(); }, kWaitLimitMs));
  QEventLoop next;
  QTimer::singleShot(0, &next, [&] { next.exit(1); });
  EXPECT_EQ(next.exec(), 1) << "the end reaches the loops that come after the test";
}

}  // namespace
