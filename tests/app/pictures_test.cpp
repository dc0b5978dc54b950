/*
 * Tests the picture loader: where it finds its folder, whether built or installed; that each
 * accessor in the QDV_PICTURES list loads and caches its picture; and how a changed folder, or a
 * missing, non-regular, oversized or wrongly named file, yields no picture. It also checks the
 * list of missing files, the program icon and the banner mask. The fixture resets the folder
 * before and after each test so that one test's SetPictureFolder never reaches the next. Tests
 * that damage files work on a temporary copy of the built folder, never on the built one.
 */
#include "app/pictures.h"

#include "support/specialfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Entry {
  const char* name;
  PicturePtr (*accessor)();
  const char* file;
};

// Expanding QDV_PICTURES with a macro that stringises each name and takes its accessor's address
// means a picture added to that list is tested here without editing this file.
const Entry kEntries[] = {
#define QDV_TEST_ENTRY(name, file) {#name, &name, file},
    QDV_PICTURES(QDV_TEST_ENTRY)
#undef QDV_TEST_ENTRY
};

class PicturesTest : public ::testing::Test {
 protected:
  // An empty folder name restores the default folder beside the program, as the first test checks.
  void SetUp() override { SetPictureFolder(QString()); }
  void TearDown() override { SetPictureFolder(QString()); }

  static QString BuiltFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
  }

  // A private copy of the built pictures that a test may take apart.
  QString CopyOfPictures() {
    const QDir built(BuiltFolder());
    // Only plain files are copied; a failed copy is reported with its name but doesn't stop the
    // others.
    for (const QString& file : built.entryList(QDir::Files)) {
      EXPECT_TRUE(QFile::copy(built.filePath(file), copy_.filePath(file))) << file.toStdString();
    }
    return copy_.path();
  }

  // The temporary folder is removed with the fixture, so each test's damaged copy goes with it.
  QTemporaryDir copy_;
};

TEST_F(PicturesTest, DefaultFolderIsResourcesBesideTheProgram) {
  EXPECT_EQ(PictureFolder(), BuiltFolder());
  SetPictureFolder(QStringLiteral("/somewhere/else"));
  EXPECT_EQ(PictureFolder(), QStringLiteral("/somewhere/else"));
  SetPictureFolder(QString());
  EXPECT_EQ(PictureFolder(), BuiltFolder());
}

// Built, the pictures lie beside the program; installed, in the data folder
// of the prefix wherever it stands now; where a folder of pictures is beside
// an installed program too, that one is taken.
TEST_F(PicturesTest, TheProgramFindsItsPicturesBuiltOrInstalled) {
  QTemporaryDir root;
  const QDir top(root.path());
  const QString bin = root.path() + QStringLiteral("/prefix/bin");
  // The macro is a string literal joined at compile time; cleanPath resolves any "..", and the
  // next assertion requires the result to stay under prefix/.
  const QString installed = QDir::cleanPath(bin + QStringLiteral("/" QDV_PICTURES_FROM_PROGRAM));
  ASSERT_TRUE(installed.startsWith(root.path() + QStringLiteral("/prefix/"))) << installed.toStdString();
  ASSERT_TRUE(top.mkpath(QStringLiteral("build/resources")));
  ASSERT_TRUE(top.mkpath(bin));
  ASSERT_TRUE(QDir().mkpath(installed));
  // A build folder holding a resources subfolder gives that subfolder.
  EXPECT_EQ(PictureFolderFrom(root.path() + QStringLiteral("/build")), root.path() + QStringLiteral("/build/resources"));
  // With no resources beside bin, the installed data folder is taken.
  EXPECT_EQ(PictureFolderFrom(bin), installed);
  // Once bin/resources exists, it wins over the installed folder.
  ASSERT_TRUE(top.mkpath(QStringLiteral("prefix/bin/resources")));
  EXPECT_EQ(PictureFolderFrom(bin), bin + QStringLiteral("/resources"));
}

TEST_F(PicturesTest, EveryPictureLoadsFromTheBuiltFolder) {
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(entry.name);
    // A null or zero-sized picture fails only this entry, which SCOPED_TRACE names.
    const PicturePtr picture = entry.accessor();
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->Width(), 0);
    EXPECT_GT(picture->Height(), 0);
  }
}

TEST_F(PicturesTest, SecondCallHandsOutTheSamePicture) {
  const PicturePtr first = qvicon22help();
  ASSERT_TRUE(first);
  EXPECT_EQ(first, qvicon22help());
  // Each accessor keeps its own picture.
  EXPECT_NE(first, qvicon22quick());
}

TEST_F(PicturesTest, ChangingTheFolderForgetsLoadedPictures) {
  // Loading from the built folder first leaves a cached picture; returning none after the folder
  // changes and the file goes shows the cache was dropped rather than reused.
  const PicturePtr fromBuilt = qvicon22save();
  ASSERT_TRUE(fromBuilt);
  const QString folder = CopyOfPictures();
  SetPictureFolder(folder);
  ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/qvicon22save.gif")));
  EXPECT_FALSE(qvicon22save());
}

TEST_F(PicturesTest, AMissingFileGivesNoneAndIsTriedAgain) {
  const QString folder = CopyOfPictures();
  const QString path = folder + QStringLiteral("/qvicon22gridtype.gif");
  const QString aside = folder + QStringLiteral("/aside");
  // Renaming rather than deleting lets the file come back; two failures followed by a load show
  // that a failure isn't remembered, while the last line shows a success is.
  ASSERT_TRUE(QFile::rename(path, aside));
  SetPictureFolder(folder);

  EXPECT_FALSE(qvicon22gridtype());
  EXPECT_FALSE(qvicon22gridtype());
  ASSERT_TRUE(QFile::rename(aside, path));
  const PicturePtr loaded = qvicon22gridtype();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 22);
  EXPECT_EQ(loaded, qvicon22gridtype());
}

// A named pipe nobody writes would hold the program at its first window.
TEST_F(PicturesTest, WhatIsNotAFileInAPicturesPlaceGivesNoneAtOnce) {
  const QString folder = CopyOfPictures();
  const QString path = folder + QStringLiteral("/qvicon22gridtype.gif");
  ASSERT_TRUE(QFile::remove(path));
  // The picture's file is replaced by a named pipe; on POSIX, opening a pipe for reading blocks
  // until someone opens it for writing.
  ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  SetPictureFolder(folder);
  // Were the picture to be read from the pipe, this ends the wait.
  const LateWriter writer(path);
  EXPECT_FALSE(qvicon22gridtype());
  EXPECT_FALSE(writer.Came()) << "the picture waited for a writer";
}

TEST_F(PicturesTest, AHugeFileInAPicturesPlaceGivesNone) {
  const QString folder = CopyOfPictures();
  // Only the banner is made huge; its mask is a separate file and still loads, so the failure
  // stays with one picture.
  ASSERT_TRUE(PutHugeFile(folder + QStringLiteral("/QVBanner.gif")));
  SetPictureFolder(folder);
  EXPECT_FALSE(QVBanner());
  EXPECT_TRUE(QVBannerMask());
}

TEST_F(PicturesTest, TheThreeByTwoIconIsReadOnlyFromItsNameWithoutExtension) {
  const QString folder = CopyOfPictures();
  const QString bare = folder + QStringLiteral("/qvicon22aspect3x2");
  const QString withSuffix = bare + QStringLiteral(".gif");
  // Giving the icon's file a .gif suffix makes the accessor return none, so the loader reads only
  // the bare name and never falls back to the suffixed one.
  ASSERT_TRUE(QFile::rename(bare, withSuffix));
  SetPictureFolder(folder);

  EXPECT_FALSE(qvicon22aspect3x2());
  ASSERT_TRUE(QFile::rename(withSuffix, bare));
  EXPECT_TRUE(qvicon22aspect3x2());
}

// What the start-up names: of a whole folder none, of a folder without a
// picture and an icon's side those two, of an empty folder every file.
TEST_F(PicturesTest, MissingPicturesAreNamedByTheirFiles) {
  // The default built folder lacks nothing.
  EXPECT_EQ(MissingPictures(), QStringList());

  const QString folder = CopyOfPictures();
  ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/qvicon22spiral.gif")));
  ASSERT_TRUE(QFile::remove(folder + QLatin1Char('/') + IconFileName(kIconSides[0])));
  SetPictureFolder(folder);
  // The comparison is order-sensitive, so the list must name these two files in this order.
  EXPECT_EQ(MissingPictures(), QStringList({QStringLiteral("qvicon22spiral.gif"), IconFileName(kIconSides[0])}));

  const QTemporaryDir empty;
  SetPictureFolder(empty.path());
  const QStringList all = MissingPictures();
  // An empty folder lacks every file, so the count equals PictureFileCount, the banner and the
  // 256-pixel icon among them.
  EXPECT_EQ(all.size(), PictureFileCount());
  EXPECT_TRUE(all.contains(QStringLiteral("QVBanner.gif")));
  EXPECT_TRUE(all.contains(IconFileName(256)));
}

TEST_F(PicturesTest, TheProgramsIconHasEverySideDrawnWithItsTransparency) {
  const QIcon icon = ProgramIcon();
  QList<QSize> sides;
  for (const int side : kIconSides) sides << QSize(side, side);
  // The sizes must match kIconSides in count and in order.
  EXPECT_EQ(icon.availableSizes(), sides);
  const QImage largest = icon.pixmap(QSize(256, 256)).toImage();
  EXPECT_TRUE(largest.hasAlphaChannel());
  EXPECT_EQ(qAlpha(largest.pixel(0, 0)), 0) << "a corner of the icon is not transparent";
}

TEST_F(PicturesTest, BannerMaskCoversExactlyTheBannerPanel) {
  const PicturePtr banner = QVBanner();
  const PicturePtr mask = QVBannerMask();
  ASSERT_TRUE(banner);
  ASSERT_TRUE(mask);
  ASSERT_EQ(banner->Width(), mask->Width());
  ASSERT_EQ(banner->Height(), mask->Height());
  int inside = 0;
  for (std::int64_t y = 0; y < mask->Height(); ++y) {
    for (std::int64_t x = 0; x < mask->Width(); ++x) {
      const Color m = mask->Pixel(x, y);
      // The mask holds only two values: black inside the panel, white outside.
      ASSERT_TRUE(m == 0x000000 || m == 0xFFFFFF) << x << "," << y;
      if (m == 0x000000) {
        ++inside;
      } else {
        // Anything but near white here is panel the mask would cut away.
        const Color b = banner->Pixel(x, y);
        // Outside the mask, each banner channel must be at least 240: 0xF0F0F0 passes, while
        // 0xEFFFFF fails on a red of 239.
        ASSERT_TRUE((b >> 16 & 0xFF) >= 240 && (b >> 8 & 0xFF) >= 240 && (b & 0xFF) >= 240)
            << x << "," << y;
      }
    }
  }
  // Rounded corners: the corner pixel is outside, the middle inside.
  EXPECT_EQ(mask->Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(mask->Pixel(mask->Width() / 2, mask->Height() / 2), 0x000000u);
  // Integer arithmetic: a 400 by 100 mask needs more than 36000 black pixels.
  EXPECT_GT(inside, mask->Width() * mask->Height() * 9 / 10);
}

}  // namespace
