// The aspect dialog: the ratio shown as height and width are typed, Flip,
// and OK handing the ratio to the control window with its orientation.

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "controlwindow/buttonsfixture.h"
#include "dialogs/frame/customaspectwindow.h"
#include "support/overlayprobe.h"

#include <QLineEdit>
#include <QPushButton>

namespace CM = ControlModule;
using overlayprobe::MarkStale;
using overlayprobe::RedrawnSinceMark;

// Builds on ButtonsTest, whose Window() and Overlay() reach the control window and the overlay.
// The helpers below open the dialog or set the grid that each case then reads back.
class CustomAspectWindowTest : public ButtonsTest {
 protected:
  // Shown as a Command-click on the aspect button shows it.
  static CustomAspectWindow& Shown() {
    // The dialog already exists, since the control window built one when it opened, so Instance()
    // returns that dialog after the action has shown it.
    Window().CWAspectBttnAction2();
    return *CustomAspectWindow::Instance();
  }

  // A free aspect and a landscape grid of this size, as the factory leaves them.
  static void GridOf(CM::Integer width, CM::Integer height) {
    Window().CWAspect.SetText(QStringLiteral("Variable"));
    CM::Orientation = 0;
    // Passes the wanted size less CM::OverlayWidth and CM::OverlayHeight, so the grid ends at
    // width x height. With a free aspect, a blank entry followed by OK reads back the same 324 x
    // 200.
    Overlay().ResizeGrid(width - CM::OverlayWidth, height - CM::OverlayHeight);
  }

  // CM::Integer is cast to int so that whole grids compare with a single QSize.
  static QSize Grid() { return QSize(int(CM::GridWidth), int(CM::GridHeight)); }
  static QColor Background(const QLineEdit* field) { return field->palette().color(QPalette::Base); }
};

TEST_F(CustomAspectWindowTest, OpeningShowsHeightOverWidth) {
  struct Case {
    CM::Integer width, height;
    const char* text;
  };
  // The text is height over width to four decimals: 200 / 324 = 0.6173 and 4 / 3 = 1.3333. An
  // exact ratio shows without decimals, as 200 / 200 gives "1". A zero width divides nothing and
  // leaves the box empty.
  const Case cases[] = {{324, 200, "0.6173"}, {3, 4, "1.3333"}, {200, 200, "1"}, {0, 200, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // The control window's opening built one with the factory ratio.
    CustomAspectWindow::Instance()->close();
    // The sizes are set after the close, so the next Instance() call builds a new dialog that
    // reads them.
    CM::GridWidth = c.width;
    CM::GridHeight = c.height;
    EXPECT_EQ(CustomAspectWindow::Instance()->CustomAspectBox->text(), c.text);
  }
}

// Transparency 60 is what later shows as overlay alpha 0.6 once OK is pressed.
TEST_F(CustomAspectWindowTest, TypedHeightAndWidthGiveTheRatioAndOkAppliesItAsPortrait) {
  Window().CWTransparency.SetValue(60);
  CustomAspectWindow& dialog = Shown();
  QTest::keyClicks(dialog.CustomAspectHeight, QStringLiteral("4"));
  EXPECT_EQ(dialog.CustomAspectBox->text(), "4") << "without a width the height stands alone";
  QTest::keyClicks(dialog.CustomAspectWidth, QStringLiteral("3"));
  EXPECT_EQ(dialog.CustomAspectBox->text(), "1.3333");
  // The two fields typed in stay white, while the derived ratio box turns grey.
  EXPECT_EQ(Background(dialog.CustomAspectWidth), QColor(0xFFFFFF));
  EXPECT_EQ(Background(dialog.CustomAspectHeight), QColor(0xFFFFFF));
  EXPECT_EQ(Background(dialog.CustomAspectBox), QColor(0xCCCCCC));

  // OK must take the opacity from the transparency of 60 and not from this zero.
  CM::AlphaHold = 0.0;  // a stale saved opacity must not come back
  QTest::mouseClick(dialog.CustomAspectOK, Qt::LeftButton);
  // The ratio 4 / 3 is above 1, so OK hands on its inverse, 3 / 4 = 0.75, with orientation 1
  // (portrait). The 324 side becomes the height and the width is 324 × 0.75 = 243.
  EXPECT_EQ(Window().CWAspect.Text(), "0.75");
  EXPECT_DOUBLE_EQ(CM::Aspect, 0.75);
  EXPECT_EQ(CM::Orientation, 1);
  EXPECT_EQ(Grid(), QSize(243, 324));
  EXPECT_EQ(Overlay().Width(), 243);
  EXPECT_EQ(Overlay().Height(), 324);
  EXPECT_TRUE(ShowsIcon(Window().CWAspectBttn, qvicon22aspectuser()));
  EXPECT_DOUBLE_EQ(Overlay().Alpha(), 0.6);
  // OK also destroys the dialog, not just hides it.
  EXPECT_FALSE(CustomAspectWindow::Exists());
}

TEST_F(CustomAspectWindowTest, EveryKeystrokeInTheHeightRebuildsTheOverlayAndNoneInTheWidth) {
  CustomAspectWindow& dialog = Shown();
  for (QLineEdit* field : {dialog.CustomAspectWidth, dialog.CustomAspectHeight}) {
    const bool height = field == dialog.CustomAspectHeight;
    SCOPED_TRACE(height ? "height" : "width");
    for (const char* key : {"1", "6"}) {
      MarkStale();
      QTest::keyClicks(field, QString::fromLatin1(key));
      // Only the height field redraws the overlay, once for each key. The width typed afterwards
      // ends at "16" over the height's "16", which gives the final "1".
      EXPECT_EQ(RedrawnSinceMark(), height);
    }
  }
  EXPECT_EQ(dialog.CustomAspectBox->text(), "1");
}

TEST_F(CustomAspectWindowTest, OkHandsOnTheRatioWithItsOrientation) {
  struct Case {
    const char* typed;
    const char* handedOn;
    double aspect;
    int orientation;
    QSize grid;
    bool userIcon;
  };
  // "" and "0" keep the aspect free and the plain icon. "Photo 5x7" is read as 5, giving a height
  // of 324 × 5 / 7 = 231.4, which becomes 231. "16:9" is read as 16, which is portrait, so 1 / 16
  // = 0.0625 and the grid is 20 x 320. For "100000", 0.00001 rounds to "0": the aspect is freed,
  // yet the orientation turns to portrait.
  const Case cases[] = {
      {"", "", 0.0, 0, {324, 200}, false},
      {"0", "0", 0.0, 0, {324, 200}, false},
      {"1", "1", 1.0, 0, {324, 324}, true},
      {"Photo 5x7", "Photo 5x7", 5.0f / 7, 0, {324, 231}, true},
      // Its leading number: a portrait ratio of 16.
      {"16:9", "0.0625", 0.0625, 1, {20, 320}, true},
      // An inverse too small for four decimals frees the aspect, yet turns the grid.
      {"100000", "0", 0.0, 1, {200, 324}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case's OK changed the grid, so the grid goes back to a free landscape 324 x 200.
    GridOf(324, 200);
    CustomAspectWindow& dialog = Shown();
    // Writing straight into the ratio box skips the height and width fields.
    dialog.CustomAspectBox->setText(QString::fromLatin1(c.typed));
    QTest::mouseClick(dialog.CustomAspectOK, Qt::LeftButton);
    EXPECT_EQ(Window().CWAspect.Text(), c.handedOn);
    EXPECT_FLOAT_EQ(CM::Aspect, c.aspect);
    EXPECT_EQ(CM::Orientation, c.orientation);
    EXPECT_EQ(Grid(), c.grid);
    EXPECT_TRUE(ShowsIcon(Window().CWAspectBttn, c.userIcon ? qvicon22aspectuser() : qvicon22aspect()));
  }
}

TEST_F(CustomAspectWindowTest, FlipTurnsTheGridAtOnceAndTheEntryWithIt) {
  struct Case {
    QSize grid;
    const char *height, *width, *aspect;
    const char* orientation;
    QSize turned;
    const char *heightAfter, *widthAfter, *aspectAfter;
  };
  // The ratio shown after Flip is width over height. 3 / 4 = 0.75, and 2 / 0.5 = 4.0000. With
  // empty fields the box is inverted instead: 1 / 0.6173 = 1.6200. A square grid stays as it is,
  // and "-2" is left alone.
  const Case cases[] = {
      {{324, 200}, "4", "3", nullptr, "Portrait", {200, 324}, "3", "4", "0.75"},
      {{324, 200}, "", "", "0.6173", "Portrait", {200, 324}, "", "", "1.6200"},
      {{200, 324}, "0.5", "2", nullptr, "Landscape", {324, 200}, "0.5", "2", "4.0000"},
      {{200, 200}, "", "", "", "Landscape", {200, 200}, "", "", ""},
      {{324, 200}, "", "", "-2", "Portrait", {200, 324}, "", "", "-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " / " << c.width << " on " << c.grid.width() << "x"
                                    << c.grid.height());
    GridOf(c.grid.width(), c.grid.height());
    // The close comes after GridOf, so the new dialog reads the grid that was just set.
    CustomAspectWindow::Instance()->close();
    CustomAspectWindow& dialog = Shown();
    dialog.CustomAspectWidth->setText(QString::fromLatin1(c.width));
    dialog.CustomAspectHeight->setText(QString::fromLatin1(c.height));
    // nullptr keeps the ratio that filling the two fields produced.
    if (c.aspect) dialog.CustomAspectBox->setText(QString::fromLatin1(c.aspect));
    const double aspect = CM::Aspect;
    QTest::mouseClick(dialog.CustomAspectFlipButton, Qt::LeftButton);
    EXPECT_EQ(Window().CWOrientation.Text(), c.orientation);
    EXPECT_EQ(Grid(), c.turned);
    EXPECT_EQ(dialog.CustomAspectHeight->text(), c.heightAfter);
    EXPECT_EQ(dialog.CustomAspectWidth->text(), c.widthAfter);
    EXPECT_EQ(dialog.CustomAspectBox->text(), c.aspectAfter);
    EXPECT_EQ(CM::Aspect, aspect) << "the flipped ratio waits for OK";
    // Cancel undoes nothing.
    QTest::mouseClick(dialog.CustomCloseButton, Qt::LeftButton);
    EXPECT_FALSE(CustomAspectWindow::Exists());
    // The grid stays turned after Cancel.
    EXPECT_EQ(Grid(), c.turned);
  }
}

TEST_F(CustomAspectWindowTest, EscapeInTheAspectBoxClosesAndTheBoxLightsUp) {
  CustomAspectWindow& dialog = Shown();
  QTest::keyClicks(dialog.CustomAspectHeight, QStringLiteral("2"));
  QTest::keyClicks(dialog.CustomAspectBox, QStringLiteral("5"));
  // Typing in the ratio box makes it the white source and greys out the height and width.
  EXPECT_EQ(Background(dialog.CustomAspectBox), QColor(0xFFFFFF));
  EXPECT_EQ(Background(dialog.CustomAspectHeight), QColor(0xCCCCCC));
  EXPECT_EQ(Background(dialog.CustomAspectWidth), QColor(0xCCCCCC));
  QTest::keyClick(dialog.CustomAspectBox, Qt::Key_Escape);
  EXPECT_FALSE(CustomAspectWindow::Exists());
  // The ratio 5 was never applied, so the factory's free aspect (0) remains.
  EXPECT_EQ(CM::Aspect, 0.0) << "closing applies nothing";
}
