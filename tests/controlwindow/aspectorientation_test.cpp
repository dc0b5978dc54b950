// The aspect and orientation buttons: click, Option-click and wheel, and the
// overlay's shape that follows.

#include "app/pictures.h"
#include "controlwindow/buttonsfixture.h"
#include "dialogs/frame/customaspectwindow.h"
#include "platform/screens/largestside.h"

namespace CM = ControlModule;

namespace {

// One aspect as the tests expect to see it: the name in the aspect text, the icon the button
// should show, the factor CM::Aspect should hold, and the overlay height that factor gives at the
// fixed width of 324. For example, 324 × 0.5625 = 182.25 gives 182 for Digital 16:9.
struct AspectStep {
  const char* name;
  PicturePtr (*icon)();
  float factor;
  int height;  // of the 324-pixel-wide grid in landscape
};

// "Variable" frees the shape and keeps the size it finds.
const AspectStep kVariable = {"Variable", qvicon22aspect, 0.0f, 200};
// Variable keeps whatever height it finds, so after 1:1 it stays 324 high rather than the 200 of
// the opening grid.
const AspectStep kVariableAfter1x1 = {"Variable", qvicon22aspect, 0.0f, 324};
const AspectStep kDigital3x2 = {"Digital 3:2", qvicon22aspect3x2, 0.6666667f, 216};
const AspectStep kDigital4x3 = {"Digital 4:3", qvicon22aspect4x3, 0.75f, 243};
const AspectStep kDigital16x9 = {"Digital 16:9", qvicon22aspect16x9, 0.5625f, 182};
const AspectStep kPhoto5x7 = {"Photo 5x7", qvicon22aspect5x7, 0.71428573f, 231};
const AspectStep kPhoto8x10 = {"Photo 8x10", qvicon22aspect8x10, 0.8f, 259};
const AspectStep kPaper85x11 = {"Paper 8.5x11", qvicon22aspect85x11, 0.77272725f, 250};
const AspectStep k1x1 = {"1:1", qvicon22aspect1x1, 1.0f, 324};
// 324 × 0.618034 is about 200.2, so 1:Phi gives back the opening height of 200.
const AspectStep k1xPhi = {"1:Phi", qvicon22aspect1xphi, 0.618034f, 200};

}  // namespace

class AspectOrientationTest : public ButtonsTest {
 protected:
  // Checks one step from every side: the text, the icon, the factor, and a width that no aspect
  // changes.
  void ExpectStep(const AspectStep& step) {
    EXPECT_EQ(Window().CWAspect.Text().toStdString(), step.name);
    EXPECT_TRUE(ShowsIcon(Window().CWAspectBttn, step.icon()));
    // The float is widened before the exact compare, so CM::Aspect must hold the single-precision
    // value, not the decimal one.
    EXPECT_EQ(CM::Aspect, static_cast<double>(step.factor));
    EXPECT_EQ(Overlay().Width(), 324);
    EXPECT_EQ(Overlay().Height(), step.height);
  }
};

TEST_F(AspectOrientationTest, ClicksStepThroughTheNineAspectsAndShapeTheOverlay) {
  // The window opens on Variable, so the first click shows Digital 3:2 and the ninth comes back
  // round to Variable.
  const AspectStep clicks[] = {kDigital3x2, kDigital4x3, kDigital16x9, kPhoto5x7, kPhoto8x10,
                               kPaper85x11, k1x1,        k1xPhi,       kVariable};
  // Taken before any click: each reshape must leave the top-left corner where it was.
  const QPoint corner(Overlay().Left(), Overlay().Top());
  for (const AspectStep& step : clicks) {
    SCOPED_TRACE(step.name);
    Click(Window().CWAspectBttn);
    ExpectStep(step);
    EXPECT_EQ(CM::AspectHold.toStdString(), step.name);
    EXPECT_EQ(QPoint(Overlay().Left(), Overlay().Top()), corner);
  }
  EXPECT_EQ(CM::AspectNow, 0);  // the click never moves the wheel
  EXPECT_DOUBLE_EQ(Overlay().Alpha(), 1.0);
}

TEST_F(AspectOrientationTest, ValuesAreSinglePrecision) {
  // Each expected double is the float nearest the ratio, widened: 2/3 as a float reads
  // 0.6666666865348816, and Photo 4x6 gives that same value.
  Window().CWAspect.SetText(QStringLiteral("Digital 3:2"));
  EXPECT_EQ(CM::Aspect, 0.6666666865348816);
  Window().CWAspect.SetText(QStringLiteral("Photo 4x6"));
  EXPECT_EQ(CM::Aspect, 0.6666666865348816);
  Window().CWAspect.SetText(QStringLiteral("Photo 8x10"));
  EXPECT_EQ(CM::Aspect, 0.800000011920929);
  Window().CWAspect.SetText(QStringLiteral("0.3"));
  EXPECT_EQ(CM::Aspect, 0.30000001192092896);
}

TEST_F(AspectOrientationTest, ClickFromANameOutsideTheStepsGoesToVariable) {
  for (const char* text : {"Photo 4x6", "User", "0.3", "Paper A4"}) {
    SCOPED_TRACE(text);
    Window().CWAspect.SetText(QString::fromLatin1(text));
    // The user icon is set first, so the check below shows that the click replaced it.
    Window().CWAspectBttn->SetIcon(qvicon22aspectuser());
    Click(Window().CWAspectBttn);
    EXPECT_EQ(Window().CWAspect.Text(), "Variable");
    EXPECT_TRUE(ShowsIcon(Window().CWAspectBttn, qvicon22aspect()));
    EXPECT_EQ(CM::Aspect, 0.0);
  }
}

TEST_F(AspectOrientationTest, WheelRunsItsOwnOrderFromItsOwnPlace) {
  // Two clicks first: the wheel still starts from its own position 0.
  Click(Window().CWAspectBttn);
  Click(Window().CWAspectBttn);
  // The wheel's order puts 1:Phi before 1:1, the reverse of the clicks. Its ninth step wraps
  // AspectNow back to 0, Variable, which keeps the 324 height that 1:1 left.
  const AspectStep wheel[] = {kDigital3x2, kDigital4x3, kDigital16x9, kPhoto5x7, kPhoto8x10,
                              kPaper85x11, k1xPhi,      k1x1,         kVariableAfter1x1};
  for (const AspectStep& step : wheel) {
    SCOPED_TRACE(step.name);
    TurnWheel(Window().CWAspectBttn, 1);
    ExpectStep(step);
  }
  EXPECT_EQ(CM::AspectNow, 0);
  EXPECT_EQ(CM::AspectHold, "Digital 4:3");  // the wheel never sets it

  // A step back from position 0 wraps to 8, which is 1:1, and one more step back is 7, 1:Phi.
  TurnWheel(Window().CWAspectBttn, -1);
  ExpectStep(k1x1);
  EXPECT_EQ(CM::AspectNow, 8);
  TurnWheel(Window().CWAspectBttn, -1);
  ExpectStep(k1xPhi);

  // A click since: a zero step writes the wheel's position back.
  Click(Window().CWAspectBttn);
  // The click went from 1:Phi to Variable while AspectNow stayed at 7; the zero step returns false
  // and shows position 7 again.
  ASSERT_EQ(Window().CWAspect.Text(), "Variable");
  EXPECT_FALSE(Window().CWAspectBttn_MouseWheel(0, 0, 0, 0));
  ExpectStep(k1xPhi);
}

TEST_F(AspectOrientationTest, OptionClickStepsOnFromTheLastClickedAspect) {
  // Before any click the held name is empty: it reads as the free aspect and steps to "Variable".
  Click(Window().CWAspectBttn, Qt::AltModifier);
  ExpectStep(kVariable);
  EXPECT_EQ(CM::AspectHold, "Variable");

  Click(Window().CWAspectBttn);
  Click(Window().CWAspectBttn);
  TurnWheel(Window().CWAspectBttn, 1);
  ASSERT_EQ(Window().CWAspect.Text(), "Digital 3:2");
  // The text reads Digital 3:2, but the step goes from the held Digital 4:3.
  Click(Window().CWAspectBttn, Qt::AltModifier);
  ExpectStep(kDigital16x9);  // "Digital 4:3" written back, then one step on

  // With Command as well the dialog opens instead of the step.
  Click(Window().CWAspectBttn, Qt::AltModifier | Qt::ControlModifier);
  // The text stays, the icon goes to the plain aspect picture and the dialog shows.
  EXPECT_EQ(Window().CWAspect.Text(), "Digital 16:9");
  EXPECT_TRUE(ShowsIcon(Window().CWAspectBttn, qvicon22aspect()));
  EXPECT_TRUE(CustomAspectWindow::IsVisible());
}

TEST_F(AspectOrientationTest, TypedAspectsStayWithinTheLargestOverlay) {
  struct Case {
    const char* text;
    std::int64_t height;
  };
  // At a width of 324, a factor of 100000 would ask for far more than the largest side, and a
  // negative or tiny one for less than a pixel; the height is held to those two ends.
  const Case cases[] = {{"100000", LargestSide()}, {"-5", 1}, {"0.0000001", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Window().CWAspect.SetText(QString::fromLatin1(c.text));
    EXPECT_EQ(Overlay().Width(), 324);
    EXPECT_EQ(Overlay().Height(), c.height);
  }
}

TEST_F(AspectOrientationTest, OrientationClickTurnsTheGridAndKeepsTheCorner) {
  struct Case {
    const char* aspect;
    QSize before, after;
    const char* written;
  };
  const Case cases[] = {
      {"Variable", {324, 200}, {200, 324}, "Portrait"},
      {"Variable", {200, 324}, {324, 200}, "Landscape"},
      {"Digital 3:2", {324, 216}, {216, 324}, "Portrait"},
      {"Digital 3:2", {216, 324}, {324, 216}, "Landscape"},
      {"1:1", {324, 324}, {324, 324}, "Landscape"},  // a square is never turned
  };
  // One corner serves every case, and the slider sits at 50 so each turn can be checked against
  // the user's opacity.
  Overlay().Move(300, 120);
  Window().CWTransparency.SetValue(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aspect << " " << c.before.width() << "x" << c.before.height());
    // The aspect is set only when it changes, so each case starts from the shape the one before
    // left: the second Variable case begins at the 200 x 324 the first produced.
    if (Window().CWAspect.Text() != c.aspect) Window().CWAspect.SetText(QString::fromLatin1(c.aspect));
    ASSERT_EQ(OverlayRect(), QRect(QPoint(300, 120), c.before));
    Click(Window().CWOrientationBttn, Qt::ControlModifier);  // Command makes no difference
    EXPECT_EQ(Window().CWOrientation.Text().toStdString(), c.written);
    // Orientation holds 1 for Portrait and 0 for Landscape.
    EXPECT_EQ(CM::Orientation, QString::fromLatin1(c.written) == "Portrait" ? 1 : 0);
    EXPECT_EQ(OverlayRect(), QRect(QPoint(300, 120), c.after));
    EXPECT_EQ(CM::GridWidth, c.after.width());
    EXPECT_EQ(CM::GridHeight, c.after.height());
    EXPECT_DOUBLE_EQ(Overlay().Alpha(), 0.5);
  }
}

TEST_F(AspectOrientationTest, OrientationWheelFlipsItsOwnPositionAndTurnsOnlyAgainstTheShape) {
  // The wheel flips its own position, OrientationNow, between 0 and 1, and turns the grid only
  // when that position disagrees with the shape.
  TurnWheel(Window().CWOrientationBttn, 1);  // 0 -> 1: portrait
  EXPECT_EQ(Window().CWOrientation.Text(), "Portrait");
  EXPECT_EQ(OverlayRect().size(), QSize(200, 324));
  TurnWheel(Window().CWOrientationBttn, 1);  // 1 -> 0: landscape
  EXPECT_EQ(OverlayRect().size(), QSize(324, 200));

  // A click turned the grid to portrait; the wheel's next position is portrait too: no turn.
  Click(Window().CWOrientationBttn);
  ASSERT_EQ(Overlay().Width(), 200);
  // A step back from 0 also flips to 1, portrait, which the grid already is.
  TurnWheel(Window().CWOrientationBttn, -1);
  EXPECT_EQ(CM::OrientationNow, 1);
  EXPECT_EQ(Window().CWOrientation.Text(), "Portrait");
  EXPECT_EQ(OverlayRect().size(), QSize(200, 324));

  // A zero step names the shape and ends there.
  EXPECT_TRUE(Window().CWOrientationBttn_MouseWheel(0, 0, 0, 0));
  EXPECT_EQ(CM::OrientationNow, 1);
  EXPECT_EQ(Window().CWOrientation.Text(), "Portrait");
}

TEST_F(AspectOrientationTest, OrientationWheelOnASquareWritesPortraitWithoutTurning) {
  // A square cannot disagree with either position: the wheel's flip to 1 writes Portrait and sets
  // Orientation while the size stays put, whereas a click on a square writes Landscape.
  Window().CWAspect.SetText(QStringLiteral("1:1"));
  TurnWheel(Window().CWOrientationBttn, -1);
  EXPECT_EQ(Window().CWOrientation.Text(), "Portrait");
  EXPECT_EQ(CM::Orientation, 1);
  EXPECT_EQ(OverlayRect().size(), QSize(324, 324));
}
