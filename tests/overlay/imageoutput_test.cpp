// The screen area under the overlay: where it is read, and saving, copying
// and printing it, each with its dialogs answered in advance.

#include "overlay/imagescrape.h"
#include "platform/dialogs/dialogs.h"
#include "platform/numbers/numbers.h"
#include "platform/screens/screen.h"
#include "platform/capture/screenshotrect.h"
#include "platform/pixels/shownimage.h"
#include "support/fakeportal.h"
#include "support/overlayfixture.h"
#include "support/scopedenvironment.h"
#include "support/specialfiles.h"
#include "support/writefailures.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace CM = ControlModule;

TEST(ScaledImageRect, ScalesEveryEdgeByBothFactorsAndRoundsHalvesAwayFromZero) {
  struct Case {
    std::int64_t left, top, width, height;
    double scaleFactor, screenScaling;
    ImageRect expected;
  };
  const Case cases[] = {
      {100, 50, 324, 200, 2.0, 1.0, {200, 100, 648, 400}},  // double-density screen
      {101, 0, 324, 200, 1.0, 1.25, {126, 0, 405, 250}},     // 126.25
      {1, -1, 3, 5, 1.0, 2.5, {3, -3, 8, 13}},               // 2.5, -2.5, 7.5, 12.5
      {7, 7, 7, 7, 1.0, 0.0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " " << c.scaleFactor << " " << c.screenScaling);
    EXPECT_EQ(ScaledImageRect(c.left, c.top, c.width, c.height, c.scaleFactor, c.screenScaling), c.expected);
  }
}

// A screen of 1200 x 900 device pixels whose colour changes every 12 pixels,
// 256 colours in all, so a GIF of it keeps every one.
QImage TestScreen() {
  QImage screen(1200, 900, QImage::Format_RGB32);
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) screen.setPixel(x, y, qRgb((x / 12) % 16 * 16, (y / 12) % 16 * 16, 0x40));
  return screen;
}

class ImageOutputTest : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    overlay->Redraw();
    dialogs::StartScript();
    SetScreenForTesting(screen);
    ASSERT_TRUE(folder.isValid());
  }
  void TearDown() override {
    dialogs::EndScript();
    UseLiveScreen();
    OverlayFixture::TearDown();
  }

  void Resize(std::int64_t width, std::int64_t height) {
    MakeOverlay(width, height, 0);
    overlay->Redraw();
  }

  // What the overlay covers on the test screen: the capture of every command.
  QImage Expected() const {
    const double s = screen::MainScaleFactor();
    return screen.copy(numbers::Round(overlay->Left() * s), numbers::Round(overlay->Top() * s),
                       numbers::Round(CM::OverlayWidth * s), numbers::Round(CM::OverlayHeight * s));
  }

  QString Path(const QString& name) const { return folder.filePath(name); }
  QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

  const QImage screen = TestScreen();
  QTemporaryDir folder;
};

TEST_F(ImageOutputTest, ScrapeStoresTheScaledRectangleAndScrape1TheUnscaledOne) {
  CM::ScreenScaling = 1.25;
  overlay->Move(101, 40);
  overlay->ImageScrape();
  const double s = screen::MainScaleFactor();
  EXPECT_EQ(CM::ImageX, numbers::Round(101 * s * 1.25));
  EXPECT_EQ(CM::ImageY, numbers::Round(40 * s * 1.25));
  EXPECT_EQ(CM::ImageW, numbers::Round(324 * s * 1.25));
  EXPECT_EQ(CM::ImageH, numbers::Round(200 * s * 1.25));
  overlay->ImageScrape1();
  EXPECT_EQ(CM::ImageX, 101);
  EXPECT_EQ(CM::ImageY, 40);
  EXPECT_EQ(CM::ImageW, 324);
  EXPECT_EQ(CM::ImageH, 200);
}

// Mean difference of the colour channels of two pictures of one size, in
// levels of 255.
double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row);
      const QRgb q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * x.width() * x.height());
}

TEST_F(ImageOutputTest, SaveWritesTheFormatOfTheNamesEndingWhateverItsCase) {
  struct Case {
    const char* typed;
    const char* type;      // chosen in the dialog's list
    const char* written;   // the file that results
    const char* format;    // what it holds
    bool lossy;
  };
  const Case cases[] = {
      {"untitled.png", "png", "untitled.png", "png", false},
      {"a.jpg", "png", "a.jpg", "jpeg", true},
      {"a.bmp", "png", "a.bmp", "bmp", false},
      {"a.gif", "png", "a.gif", "gif", false},
      {"a.tif", "png", "a.tif", "tiff", false},
      {"a.PNG", "jpg", "a.PNG", "png", false},
      {"a.jpeg", "png", "a.jpeg", "jpeg", true},
      {"a.tiff", "png", "a.tiff", "tiff", false},
      {"xpng", "png", "xpng.png", "png", false},  // no ending: the chosen type's
      {"shot", "png", "shot.png", "png", false},
      {"shot", "bmp", "shot.bmp", "bmp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed << " as " << c.type);
    QTemporaryDir dir;
    dialogs::AnswerNextSaveWith(dir.filePath(QString::fromLatin1(c.typed)), QString::fromLatin1(c.type));
    overlay->ImageSave();
    EXPECT_EQ(dialogs::Messages(), QStringList());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QString::fromLatin1(c.written)));
    const QString written = dir.filePath(QString::fromLatin1(c.written));
    EXPECT_EQ(QImageReader::imageFormat(written), QByteArray(c.format));
    const QImage saved(written);
    ASSERT_EQ(saved.size(), QSize(324, 200));
    if (c.lossy)
      EXPECT_LT(MeanDifference(saved, Expected()), 3.0);
    else
      EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), Expected());
  }
}

TEST_F(ImageOutputTest, AnUnknownEndingWritesNothingAndNamesTheEndingsThatWork) {
  dialogs::AnswerNextSaveWith(Path("a.webp"));
  overlay->ImageSave();
  EXPECT_EQ(Files(), QStringList());
  ASSERT_EQ(dialogs::Messages().size(), 1);
  EXPECT_TRUE(dialogs::Messages()[0].contains("a.webp"));
  for (const char* ending : {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".tif", ".tiff"})
    EXPECT_TRUE(dialogs::Messages()[0].contains(ending)) << ending;
}

TEST_F(ImageOutputTest, CancellingTheSaveWritesNothingAndSaysNothing) {
  dialogs::AnswerNextSaveWith(QString());
  overlay->ImageSave();
  EXPECT_EQ(Files(), QStringList());
  EXPECT_EQ(dialogs::Messages(), QStringList());
}

TEST_F(ImageOutputTest, AFolderThatCannotBeWrittenGivesAMessageAndNoFile) {
  // /proc takes no new files, not even from root.
  for (const QString& path : {QStringLiteral("/proc/qdv-shot.png"), QStringLiteral("/proc/qdv-shot.gif"),
                              Path("missing/shot.png")}) {
    SCOPED_TRACE(qPrintable(path));
    dialogs::StartScript();
    dialogs::AnswerNextSaveWith(path);
    overlay->ImageSave();
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(dialogs::Messages().size(), 1);
    EXPECT_TRUE(dialogs::Messages()[0].contains(QFileInfo(path).fileName()));
  }
  EXPECT_EQ(Files(), QStringList());
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_F(ImageOutputTest, ASaveThatFailsPartWayLeavesTheOldFileAsItWasAndSaysWhy) {
  const QByteArray old = "the user's earlier picture, which must survive";
  for (const char* ending : {"png", "jpg", "bmp", "gif", "tif"}) {
    SCOPED_TRACE(ending);
    dialogs::StartScript();
    const QString whole = Path(QStringLiteral("whole.") + ending);
    dialogs::AnswerNextSaveWith(whole);
    overlay->ImageSave();
    const qint64 size = QFileInfo(whole).size();
    ASSERT_GT(size, 2);
    ASSERT_TRUE(QFile::remove(whole));

    const QString path = Path(QStringLiteral("keep.") + ending);
    PutFile(path, old);
    {
      const FileSizeLimit limit(rlim_t(size / 2));
      dialogs::AnswerNextSaveWith(path);
      overlay->ImageSave();
    }
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(dialogs::Messages().size(), 1);
    const QString message = dialogs::Messages().value(0);
    EXPECT_TRUE(message.contains(path) && message.contains("File too large")) << qPrintable(message);
  }
  EXPECT_EQ(Files().size(), 5) << qPrintable(Files().join(' '));  // no half-written file beside them
}

// The system ends a process that writes past its file-size limit, unless
// the process ignores the signal it sends: the application object does as
// it is made, and the save reports "File too large" instead. The child is
// this test program started anew with the signal at its default, until its
// main makes the application object as the program's main does; it then
// runs this test up to the save and saves with the signal as its start-up
// left it.
TEST_F(ImageOutputTest, ASaveUnderAFileSizeLimitIsReportedNotFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QString path = Path("keep.png");
  PutFile(path, "the user's earlier picture");
  const auto leftByStartUp = std::signal(SIGXFSZ, SIG_DFL);
  // The child's end runs no destructor: what it makes in the temporary
  // folder, its own folder and the program's folder for the run, it makes
  // in this test's folder, which goes with the test.
  const ScopedEnvironment childsTemporaryFolder({{"TMPDIR", qPrintable(folder.path())}});
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, leftByStartUp);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit before = limit;
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
        dialogs::AnswerNextSaveWith(path);
        overlay->ImageSave();
        setrlimit(RLIMIT_FSIZE, &before);  // for what the child tells
        const QString message = dialogs::Messages().join('\n');
        std::fprintf(stderr, "%s\n", qPrintable(message));
        const bool reported = message.contains("File too large") && message.contains("already there is unchanged");
        const bool kept = Contents(path) == "the user's earlier picture";
        std::_Exit(reported && kept ? 0 : 1);
      },
      testing::ExitedWithCode(0), "File too large");
  std::signal(SIGXFSZ, leftByStartUp);
}

// Prints to the path, as the print dialog's "Print to File" does.
void PrintToFile(MyOverlay& overlay, const QString& path) {
  dialogs::AnswerNextPageSetupWith([](QPrinter&) { return true; });
  dialogs::AnswerNextPrintWith([path](QPrinter& p) {
    p.setOutputFileName(path);
    return true;
  });
  overlay.ImagePrint();
}

// Each failure says why in the system's words, and what it left: the file
// already there, no file, or something that is not a file untouched. Written
// as an ordinary user, to whom the test's folder is open (root gives up its
// rights for the write).
class FailedWriteTest : public ImageOutputTest {
 protected:
  static constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  static constexpr QFile::Permissions kOpen = kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther |
                                              QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

  void SetUp() override {
    ImageOutputTest::SetUp();
    ASSERT_TRUE(QFile::setPermissions(folder.path(), kOpen));
  }

  struct Case {
    QString path;
    std::string says;  // after "... could not be saved as "path": "
  };
  // Saves to the path, with its dialog answered.
  static void Save(MyOverlay& overlay, const QString& path) {
    dialogs::AnswerNextSaveWith(path);
    overlay.ImageSave();
  }
  // Each write ends with its message (`failed` and the path, then the
  // case's words) without waiting for a reader.
  void ExpectMessages(const std::vector<Case>& cases,
                      const std::function<void(MyOverlay&, const QString&)>& write = Save,
                      const char* failed = "The image could not be saved as") {
    for (const Case& c : cases) {
      SCOPED_TRACE(qPrintable(c.path));
      dialogs::StartScript();
      {
        const AsOrdinaryUser user;
        // Were the write to wait for a reader of a pipe, this one ends it.
        const LateReader reader(c.path);
        write(*overlay, c.path);
        EXPECT_FALSE(reader.Came()) << "the write waited for a reader";
      }
      EXPECT_EQ(dialogs::Messages().join('\n').toStdString(),
                QStringLiteral("%1 \"%2\": %3")
                    .arg(QLatin1String(failed), c.path, QString::fromStdString(c.says))
                    .toStdString());
    }
  }
};

TEST_F(FailedWriteTest, AFailedSaveSaysWhyAndWhatItLeft) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("locked")));
  ASSERT_TRUE(QFile::setPermissions(Path("locked"), kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
  PutFile(Path("plain"), "a file, not a folder");
  PutFile(Path("read-only.png"), "kept");
  ASSERT_TRUE(QFile::setPermissions(Path("read-only.png"), kReadOnly));
  ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.png")).constData(), 0666), 0);
  ASSERT_EQ(chmod(QFile::encodeName(Path("pipe.png")).constData(), 0666), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), Path("full.bmp")));
  ExpectMessages({
      {Path("locked/shot.png"), "Permission denied. No file was made."},
      {Path("locked/shot.gif"), "Permission denied. No file was made."},
      {Path("plain/shot.jpg"), "Not a directory. No file was made."},
      {Path("read-only.png"), "Permission denied. The file already there is unchanged."},
      {Path("pipe.png"), "it is a named pipe, not a file. Nothing was written to it."},
      {Path("full.bmp"), "it is a device, not a file. Nothing was written to it."},
  });
  EXPECT_EQ(QDir(Path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList());
  EXPECT_EQ(Contents(Path("read-only.png")).toStdString(), "kept");
  EXPECT_TRUE(QFileInfo(Path("pipe.png")).exists() && !QFileInfo(Path("pipe.png")).isFile());
  EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());
}

// A print to a file is refused as a save is, before anything is painted:
// opening a named pipe nobody reads would hold the program, and a device
// would take the pages and report them printed.
TEST_F(FailedWriteTest, PrintingToWhatIsNotAWritableFileWritesNothingAndSaysWhy) {
  const NotFiles notFiles(folder.path(), QStringLiteral(".pdf"));
  PutFile(Path("read-only.pdf"), "kept");
  ASSERT_TRUE(QFile::setPermissions(Path("read-only.pdf"), kReadOnly));
  std::vector<Case> cases = {{Path("read-only.pdf"), "Permission denied. The file already there is unchanged."}};
  for (const NotFiles::Entry& entry : notFiles.Entries())
    cases.push_back({entry.path, entry.reason + ". Nothing was written to it."});
  ExpectMessages(cases, PrintToFile, "The image could not be printed to");
  EXPECT_EQ(Contents(Path("read-only.pdf")).toStdString(), "kept");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            5);
}

TEST_F(FailedWriteTest, ASaveToAReadOnlyFileSystemSaysWhyAndWhatItLeft) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("mounted")));
  ASSERT_TRUE(QFile::setPermissions(Path("mounted"), kOpen));
  PutFile(Path("mounted/old.png"), "kept");
  ASSERT_TRUE(QFile::setPermissions(Path("mounted/old.png"), kOpen));
  const ReadOnlyFileSystem mounted(Path("mounted"));
  if (mounted.Refused()) GTEST_SKIP() << "mounting needs root with CAP_SYS_ADMIN: " << mounted.Why();
  ASSERT_TRUE(mounted.Mounted()) << mounted.Why();
  ExpectMessages({
      {Path("mounted/old.png"), "Read-only file system. The file already there is unchanged."},
      {Path("mounted/new.png"), "Read-only file system. No file was made."},
  });
  EXPECT_EQ(QDir(Path("mounted")).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("old.png")));
  EXPECT_EQ(Contents(Path("mounted/old.png")).toStdString(), "kept");
}

TEST_F(ImageOutputTest, CopyPutsTheCaptureOnTheClipboardInPlaceOfItsText) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("the user's text"));
  overlay->ImageCopy();
  EXPECT_EQ(dialogs::Messages(), QStringList());
  EXPECT_EQ(clipboard->text(), QString());
  EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), Expected());
}

// The window is brought up to date when the event loop turns; a capture
// cannot wait for that, as the screen must show the overlay as it stands.
TEST_F(ImageOutputTest, ACaptureFirstBringsTheWindowUpToDate) {
  QCoreApplication::processEvents();
  CM::DiagCust1 = 1;
  overlay->Redraw();
  auto current = [this] {
    ShownImage shown;
    shown.Compose(overlay->Pict()->Image(), overlay->Mask()->Image(), QSize(overlay->Width(), overlay->Height()));
    return shown.Image();
  };
  ASSERT_NE(overlay->Shown(), current()) << "the window was up to date before the capture";
  overlay->ImageCopy();
  EXPECT_EQ(overlay->Shown(), current());
}

// Every command fails the same way when there is nothing to capture, and
// none of them then opens a dialog or touches the clipboard.
TEST_F(ImageOutputTest, AnEmptyCaptureIsReportedAndChangesNothing) {
  // A Wayland desktop whose screenshot portal says no.
  FakePortal portal;
  ASSERT_TRUE(portal.Started()) << "dbus-daemon could not be started";
  portal.AnswerWithCode(1);
  struct Case {
    const char* what;
    std::function<void(MyOverlay&)> arrange;
    const char* says;
  };
  const Case cases[] = {
      {"no screen", [](MyOverlay&) { SetScreenForTesting(QImage()); }, "could not be read"},
      {"scaling 0", [](MyOverlay&) { CM::ScreenScaling = 0; }, "no size"},
      {"scaling below 0", [](MyOverlay&) { CM::ScreenScaling = -1; }, "no size"},
      {"off the screen", [](MyOverlay& o) { o.Move(5000, 5000); }, "off the screen"},
      {"the desktop declines",
       [&](MyOverlay&) {
         UseLiveScreen();
         // Long enough for its answer to come through the bus, however busy the machine.
         SetPortalForTesting(portal.ClientBus(), std::chrono::seconds(30));
       },
       "the desktop did not allow a screenshot"},
  };
  const std::function<void(MyOverlay&)> commands[] = {[](MyOverlay& o) { o.ImageSave(); },
                                                      [](MyOverlay& o) { o.ImageCopy(); },
                                                      [](MyOverlay& o) { o.ImagePrint(); }};
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const Case& c : cases) {
    for (const auto& command : commands) {
      SCOPED_TRACE(c.what);
      dialogs::StartScript();
      SetScreenForTesting(screen);
      CM::ScreenScaling = 1.0;
      overlay->Move(100, 100);
      c.arrange(*overlay);
      clipboard->setText(QStringLiteral("keep"));
      bool dialogOpened = false;
      dialogs::AnswerNextSaveWith(Path("shot.png"));
      dialogs::AnswerNextPageSetupWith([&](QPrinter&) { return dialogOpened = true; });
      command(*overlay);
      EXPECT_EQ(Files(), QStringList());
      EXPECT_FALSE(dialogOpened);
      EXPECT_EQ(clipboard->text(), QStringLiteral("keep"));
      ASSERT_EQ(dialogs::Messages().size(), 1);
      EXPECT_TRUE(dialogs::Messages()[0].contains("could not be captured")) << qPrintable(dialogs::Messages()[0]);
      EXPECT_TRUE(dialogs::Messages()[0].contains(c.says)) << qPrintable(dialogs::Messages()[0]);
    }
  }
}

TEST_F(ImageOutputTest, EveryCommandRedrawsTheGridLinesEvenWhenCancelled) {
  std::vector<int> lines;  // where the grid lines cross the middle row
  for (int x = 1; x < 323; ++x)
    if (IsGuide(x, 100)) lines.push_back(x);
  ASSERT_FALSE(lines.empty());
  const std::function<void(MyOverlay&)> commands[] = {[](MyOverlay& o) { o.ImageSave(); },
                                                      [](MyOverlay& o) { o.ImageCopy(); },
                                                      [](MyOverlay& o) { o.ImagePrint(); }};
  for (const auto& command : commands) {
    for (Graphics* g : {&overlay->Pict()->Surface(), &overlay->Mask()->Surface()}) {
      g->ForeColor = kWhite;
      g->FillRect(0, 0, 324, 200);
    }
    dialogs::AnswerNextSaveWith(QString());
    dialogs::AnswerNextPageSetupWith([](QPrinter&) { return false; });
    command(*overlay);
    for (int x : lines) EXPECT_TRUE(IsGuide(x, 100)) << x;
  }
}

TEST_F(ImageOutputTest, PrintSetsOrientationAndResolutionFromTheOverlay) {
  struct Case {
    std::int64_t width, height;
    bool landscape;
    int resolution;
  };
  const Case cases[] = {{324, 200, true, 100},  {200, 324, false, 100}, {500, 500, false, 100},
                        {1000, 400, true, 153}, {1950, 400, true, 300}, {2600, 400, true, 300}};
  const QPageLayout::Orientation byDefault = QPrinter().pageLayout().orientation();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Resize(c.width, c.height);
    QPageLayout::Orientation orientation{};
    int resolution = 0;
    bool printDialogOpened = false;
    dialogs::AnswerNextPageSetupWith([&](QPrinter& p) {
      orientation = p.pageLayout().orientation();
      resolution = p.resolution();
      return false;
    });
    dialogs::AnswerNextPrintWith([&](QPrinter&) { return printDialogOpened = true; });
    overlay->ImagePrint();
    EXPECT_EQ(orientation, c.landscape ? QPageLayout::Landscape : byDefault);
    EXPECT_EQ(resolution, c.resolution);
    EXPECT_FALSE(printDialogOpened);  // cancelling the page setup skips it
    dialogs::StartScript();
  }
}

TEST_F(ImageOutputTest, EachPrintStartsFromFreshSettings) {
  int resolution = 0;
  QPageLayout::Orientation orientation{};
  dialogs::AnswerNextPageSetupWith([](QPrinter& p) {
    p.setPageOrientation(QPageLayout::Portrait);
    p.setResolution(600);
    return true;
  });
  dialogs::AnswerNextPrintWith([](QPrinter&) { return false; });
  dialogs::AnswerNextPageSetupWith([&](QPrinter& p) {
    orientation = p.pageLayout().orientation();
    resolution = p.resolution();
    return false;
  });
  overlay->ImagePrint();
  overlay->ImagePrint();
  EXPECT_EQ(orientation, QPageLayout::Landscape);
  EXPECT_EQ(resolution, 100);
}

TEST_F(ImageOutputTest, ThePrintResolutionFollowsTheCapturedPixelsNotTheWindow) {
  // Two device pixels per screen pixel: 1000 captured pixels print at 153 dpi,
  // as a 1000-pixel overlay of an ordinary screen does.
  Resize(500, 300);
  CM::ScreenScaling = 2.0 / screen::MainScaleFactor();
  int resolution = 0;
  dialogs::AnswerNextPageSetupWith([&](QPrinter& p) {
    resolution = p.resolution();
    return false;
  });
  overlay->ImagePrint();
  EXPECT_EQ(resolution, 153);
}

QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << qPrintable(program) << " failed: " << process.readAllStandardError().constData();
    return {};
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The page at 100 dots an inch, as pdftoppm draws the PDF at `pdf`.
QImage PageOf(const QString& pdf) {
  const QString png = pdf.chopped(4);
  Output("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, png});
  return QImage(png + ".png");
}

// The page as Qt's own PDF engine prints the picture in greys, on the same
// page and at the same resolution: what a grayscale print must look like.
QImage PrintedInGreysByQt(const QImage& picture, const QPageLayout& layout, int resolution, const QString& pdf) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageLayout(layout);
  printer.setResolution(resolution);
  printer.setColorMode(QPrinter::GrayScale);
  QPainter painter(&printer);
  painter.drawImage(QPoint(0, 0), picture);
  painter.end();
  return PageOf(pdf);
}

// The PDF is one page as the dialogs set it up (landscape for a wide
// overlay), with the capture on it at its own size: one pixel per printer
// unit from the page's printable corner, in colour or in greys.
TEST_F(ImageOutputTest, PrintingToAPdfGivesOnePageWithThePictureAtItsOwnSize) {
  for (const bool grey : {false, true}) {
    SCOPED_TRACE(grey ? "grayscale" : "colour");
    const QString pdf = Path(grey ? "grey.pdf" : "colour.pdf");
    QPageLayout layout;
    int resolution = 0;
    dialogs::AnswerNextPageSetupWith([](QPrinter&) { return true; });
    dialogs::AnswerNextPrintWith([&](QPrinter& p) {
      p.setOutputFileName(pdf);
      if (grey) p.setColorMode(QPrinter::GrayScale);
      layout = p.pageLayout();
      resolution = p.resolution();
      return true;
    });
    overlay->ImagePrint();
    EXPECT_EQ(dialogs::Messages(), QStringList());
    const QString info = Output("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts"))) << qPrintable(info);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
    const QStringList lines = Output("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << qPrintable(lines.join('\n'));
    const QStringList image = lines[2].split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(image.size(), 14);
    EXPECT_EQ(image[3], "324");
    EXPECT_EQ(image[4], "200");
    EXPECT_EQ(image[12], "100");  // 324 pixels over 3.24 inches: not fitted to the page
    EXPECT_EQ(image[13], "100");
    // The page as it prints at the picture's resolution.
    const QImage page = PageOf(pdf);
    const QRect placed(layout.paintRectPixels(100).topLeft(), QSize(324, 200));
    const QImage expected =
        grey ? PrintedInGreysByQt(Expected(), layout, resolution, Path("qt.pdf")).copy(placed) : Expected();
    EXPECT_LT(MeanDifference(page.copy(placed), expected), 3.0);
    const QPoint corner = placed.topLeft();
    EXPECT_EQ(page.pixel(corner - QPoint(1, 1)), qRgb(255, 255, 255));
  }
}

// As on a disk with room for the old file but not for the new one.
TEST_F(ImageOutputTest, APrintToAFileThatFailsPartWayLeavesTheOldFileAsItWasAndSaysWhy) {
  PrintToFile(*overlay, Path("whole.pdf"));
  const qint64 size = QFileInfo(Path("whole.pdf")).size();
  ASSERT_GT(size, 2);
  ASSERT_TRUE(QFile::remove(Path("whole.pdf")));
  const QByteArray old(6000, 'o');
  const QString path = Path("keep.pdf");
  PutFile(path, old);
  {
    const FileSizeLimit limit(rlim_t(size / 2));
    PrintToFile(*overlay, path);
  }
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(dialogs::Messages().join('\n').toStdString(),
            QStringLiteral("The image could not be printed to \"%1\": File too large. The file already there is "
                           "unchanged.")
                .arg(path)
                .toStdString());
  EXPECT_EQ(Files(), QStringList(QStringLiteral("keep.pdf")));  // nothing half-written beside it
}

TEST_F(ImageOutputTest, APrinterThatFailsGivesAMessage) {
  dialogs::AnswerNextPageSetupWith([](QPrinter&) { return true; });
  dialogs::AnswerNextPrintWith([](QPrinter& p) {
    p.setOutputFileName(QStringLiteral("/proc/qdv-print.pdf"));
    return true;
  });
  overlay->ImagePrint();
  ASSERT_EQ(dialogs::Messages().size(), 1);
  EXPECT_TRUE(dialogs::Messages()[0].contains("could not be printed"));
}
