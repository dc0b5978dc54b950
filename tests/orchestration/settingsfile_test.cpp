// The settings file written from and read into the running program: the
// globals, the control window's hidden holders and the overlay window.

#include "app/controlmodule.h"
#include "orchestration/settingsfile.h"
#include "app/pictures.h"
#include "app/settingsfilebytes.h"
#include "app/settingsfilelayout.h"
#include "controlwindow/controlwindow.h"
#include "overlay/myoverlay.h"
#include "platform/dialogs/dialogs.h"
#include "platform/screens/largestside.h"
#include "support/overlayprobe.h"
#include "support/specialfiles.h"
#include "support/startedapp.h"
#include "support/writefailures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace CM = ControlModule;

namespace {

namespace at = settingsfilebytes::at;
using settingsfilebytes::FileBytes;

using Numbers = std::map<std::string, double>;

// The file's groups of low-byte integers, in file order.
const std::pair<const char*, CM::Integer*> kByteFields[] = {
    {"DiagCust1", &CM::DiagCust1},
    {"DiagCust1F", &CM::DiagCust1F},
    {"DiagCust2", &CM::DiagCust2},
    {"DiagCust2F", &CM::DiagCust2F},
    {"DiagCust3", &CM::DiagCust3},
    {"DiagCust3F", &CM::DiagCust3F},
    {"DiagCust4", &CM::DiagCust4},
    {"DiagCust4F", &CM::DiagCust4F},
    {"DiagCust5", &CM::DiagCust5},
    {"DiagCust5F", &CM::DiagCust5F},
    {"DiagCustI", &CM::DiagCustI},
    {"DiagCustIF", &CM::DiagCustIF},
    {"DiagCustX", &CM::DiagCustX},
    {"DiagCustXF", &CM::DiagCustXF},
    {"DiagonalState", &CM::DiagonalState},
    {"DiagonalState1", &CM::DiagonalState1},
    {"DiagonalState2", &CM::DiagonalState2},
    {"DiagonalState3", &CM::DiagonalState3},
    {"DiagonalState4", &CM::DiagonalState4},
    {"DiagonalState5", &CM::DiagonalState5},
    {"DiagonalStateI", &CM::DiagonalStateI},
    {"DiagonalStateX", &CM::DiagonalStateX},
    {"GridCustomBottom", &CM::GridCustomBottom},
    {"GridCustomLeft", &CM::GridCustomLeft},
    {"GridCustomRight", &CM::GridCustomRight},
    {"GridCustomTop", &CM::GridCustomTop},
    {"SpiralCustLLCCW", &CM::SpiralCustLLCCW},
    {"SpiralCustLLCW", &CM::SpiralCustLLCW},
    {"SpiralCustLRCCW", &CM::SpiralCustLRCCW},
    {"SpiralCustLRCW", &CM::SpiralCustLRCW},
    {"SpiralCustULCCW", &CM::SpiralCustULCCW},
    {"SpiralCustULCW", &CM::SpiralCustULCW},
    {"SpiralCustURCCW", &CM::SpiralCustURCCW},
    {"SpiralCustURCW", &CM::SpiralCustURCW},
    {"SpiralState", &CM::SpiralState},
    {"SpiralStateLL", &CM::SpiralStateLL},
    {"SpiralStateLR", &CM::SpiralStateLR},
    {"SpiralStateUL", &CM::SpiralStateUL},
    {"SpiralStateUR", &CM::SpiralStateUR},
};

// Fixture that gives each test a temporary folder and scripted dialogs. Save and Open set
// FileActive to a name in that folder before calling the shared routines. Held reads every value
// back into one map, so a whole state is compared in a single expectation.
class SettingsFileTest : public StartedApp {
 protected:
  void SetUp() override {
    StartedApp::SetUp();
    dialogs::StartScript();
    ASSERT_TRUE(folder.isValid());
  }
  void TearDown() override {
    dialogs::EndScript();
    StartedApp::TearDown();
  }

  static ControlWindow& Window() { return *ControlWindow::Instance(); }
  static MyOverlay& Overlay() { return *CM::o; }
  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

  static void WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  }
  static std::vector<std::uint8_t> ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as no bytes.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
  }

  void Save(const char* name) {
    CM::FileActive = Path(name);
    // SaveSubSharedCode returns whether the write succeeded. This helper asserts success, while
    // the write failure tests call the routine directly to see false.
    ASSERT_TRUE(CM::SaveSubSharedCode());
  }
  void Open(const char* name) {
    CM::FileActive = Path(name);
    // The open routine's outcome is read afterwards from Held, HeldTexts and the scripted
    // messages.
    CM::OpenSubSharedCode();
  }
  void OpenBytes(const std::vector<std::uint8_t>& bytes) {
    WriteFile(Path("given.qvd"), bytes);
    // Every byte-built file goes through the one name given.qvd, which the bad file test looks for
    // in its message.
    Open("given.qvd");
  }

  // Every value the file stores, and those it leaves alone, as the program
  // holds them.
  static Numbers Held() {
    const ControlWindow& w = Window();
    const MyOverlay& o = Overlay();
    Numbers n = {
        {"CWTransparency", w.CWTransparency.Value()},
        {"DataXYPoints", CM::DataXYPoints},
        {"GridLockStatus", CM::GridLockStatus},
        {"OnTop", CM::OnTop},
        {"SpiralCustomArcs", CM::SpiralCustomArcs},
        {"SpiralCustomFocal", CM::SpiralCustomFocal},
        {"SpiralCustomRect", CM::SpiralCustomRect},
        {"Aspect", CM::Aspect},
        {"DataScaling", CM::DataScaling},
        {"Alpha", o.Alpha()},
        {"GridColor", CM::GridColor},
        {"GridColorHandle", CM::GridColorHandle},
        {"GridColorBG", CM::GridColorBG},
        {"Border", CM::Border},
        {"GridHeight", CM::GridHeight},
        {"GridWidth", CM::GridWidth},
        {"GridXYOrigin", CM::GridXYOrigin},
        {"Orientation", CM::Orientation},
        {"OverlayHeight", CM::OverlayHeight},
        {"OverlayWidth", CM::OverlayWidth},
        {"Top", o.Top()},
        {"Left", o.Left()},
        {"Height", o.Height()},
        {"Width", o.Width()},
        {"PictureWidth", o.Pict()->Width()},
        {"MaskHeight", o.Mask()->Height()},
        {"LineCount", CM::LineCount},
        {"GridCustomCenter", CM::GridCustomCenter},
        {"Brush", CM::Brush},
        {"Varid", CM::Varid},
        {"GridColorHold", CM::GridColorHold},
        {"ScreenScaling", CM::ScreenScaling},
        {"CWSaveLast", w.CWSaveLast.Value()},
    };
    // Byte fields join the map under their names from kByteFields, widened to double like every
    // other value.
    for (const auto& [name, global] : kByteFields) n[name] = static_cast<double>(*global);
    return n;
  }
  static QStringList HeldTexts() {
    // GridType is not stored in the file. It is held here so the bad file test can show that it,
    // too, stays unchanged.
    return {Window().CWAspect.Text(), Window().CWBorder.Text(), Window().CWOrientation.Text(), CM::GridType};
  }

  // A whole state, every stored value different for each salt. Salt 1 has a
  // free aspect, so the window keeps the size it is given.
  static void SetState(int salt) {
    ControlWindow& w = Window();
    MyOverlay& o = Overlay();
    w.CWAspect.SetText(salt == 1 ? QStringLiteral("Variable") : QStringLiteral("1:1"));
    // The border text is 4 + 8 x salt: 12 for salt 1 and 20 for salt 2. The round trip expects 12
    // back.
    w.CWBorder.SetText(QString::number(4 + 8 * salt));
    w.CWOrientation.SetText(salt == 1 ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    w.CWTransparency.SetValue(60 + salt);
    const bool odd = salt % 2 == 1;
    CM::DataXYPoints = odd;
    CM::GridLockStatus = !odd;
    CM::OnTop = odd;
    CM::SpiralCustomArcs = !odd;
    CM::SpiralCustomFocal = odd;
    CM::SpiralCustomRect = !odd;
    CM::Aspect = salt == 1 ? 0 : 0.75;
    CM::DataScaling = 0.1 * salt;
    o.SetAlpha(0.3 * salt);
    // Every colour is a base value times salt, or times salt + 40, so salt 1 and salt 2 differ in
    // each colour.
    CM::GridColor = 0x102030u * static_cast<Color>(salt);
    CM::GridColorHandle = 0x0A0B0Cu * static_cast<Color>(salt);
    CM::GridColorBG = 0x010101u * static_cast<Color>(salt + 40);
    CM::Orientation = salt - 1;
    int i = 0;
    // The byte fields take consecutive values from 7 x salt: 7 to 45 for salt 1 and 14 to 52 for
    // salt 2. Both ranges fit in the single byte the file keeps.
    for (const auto& [name, global] : kByteFields) *global = 7 * salt + i++;
    o.Move(100 + 10 * salt, 50 + 20 * salt);
    // Salt 1 gives a window at 110, 70 sized 430 x 340. The round trip expects those sides back as
    // the overlay's.
    o.Resize(400 + 30 * salt, 300 + 40 * salt);
    CM::LineCount = 3 + salt;
  }

  QTemporaryDir folder;
};

TEST_F(SettingsFileTest, WritesTheStateByteForByteAsTheLayoutLaysItOut) {
  ControlWindow& w = Window();
  w.CWAspect.SetText(QStringLiteral("1:Phi"));
  w.CWBorder.SetText(QStringLiteral("300"));
  w.CWOrientation.SetText(QStringLiteral("Portrait"));
  w.CWTransparency.SetValue(73);
  CM::DataXYPoints = true;
  CM::GridLockStatus = false;
  CM::OnTop = true;
  CM::SpiralCustomArcs = false;
  CM::SpiralCustomFocal = true;
  CM::SpiralCustomRect = true;
  CM::Aspect = 0.618034;
  CM::DataScaling = 2.5;
  Overlay().SetAlpha(0.25);
  CM::GridColor = 0x123456;
  CM::GridColorHandle = 0xABCDEF;
  CM::GridColorBG = 0x0A0B0C;
  CM::Border = 300;
  int i = 0;
  // Each group gets its own range (1 to 14, 20 to 27, 40 to 43, 60 to 67, 80 to 84), so a swapped
  // or shifted field shows up as a byte mismatch against the expected file.
  for (CM::Integer* diagonal : {&CM::DiagCust1, &CM::DiagCust1F, &CM::DiagCust2, &CM::DiagCust2F, &CM::DiagCust3,
                                &CM::DiagCust3F, &CM::DiagCust4, &CM::DiagCust4F, &CM::DiagCust5, &CM::DiagCust5F,
                                &CM::DiagCustI, &CM::DiagCustIF, &CM::DiagCustX, &CM::DiagCustXF})
    *diagonal = ++i;
  i = 20;
  for (CM::Integer* state : {&CM::DiagonalState, &CM::DiagonalState1, &CM::DiagonalState2, &CM::DiagonalState3,
                             &CM::DiagonalState4, &CM::DiagonalState5, &CM::DiagonalStateI, &CM::DiagonalStateX})
    *state = i++;
  CM::GridCustomBottom = 40;
  CM::GridCustomLeft = 41;
  CM::GridCustomRight = 42;
  CM::GridCustomTop = 43;
  CM::GridHeight = 200;
  CM::GridWidth = 324;    // low byte 68
  CM::GridXYOrigin = -1;  // low byte 255
  CM::Orientation = 1;
  CM::OverlayHeight = 1000;  // 232
  CM::OverlayWidth = 924;    // 156
  // A negative left edge is kept on purpose, so the window's position is written as found.
  Overlay().Move(-250, 150);
  Overlay().Resize(924, 1000);
  i = 60;
  for (CM::Integer* spiral : {&CM::SpiralCustLLCCW, &CM::SpiralCustLLCW, &CM::SpiralCustLRCCW, &CM::SpiralCustLRCW,
                              &CM::SpiralCustULCCW, &CM::SpiralCustULCW, &CM::SpiralCustURCCW, &CM::SpiralCustURCW})
    *spiral = i++;
  i = 80;
  for (CM::Integer* state :
       {&CM::SpiralState, &CM::SpiralStateLL, &CM::SpiralStateLR, &CM::SpiralStateUL, &CM::SpiralStateUR})
    *state = i++;
  CM::LineCount = 5;
  // Taken after all setup, this is compared once the save is done: writing the file must not
  // change any held value.
  const Numbers before = Held();

  Save("state.qvd");
  EXPECT_EQ(ReadFile(Path("state.qvd")), settingsfilebytes::Distinct().bytes);
  EXPECT_EQ(Held(), before);
  EXPECT_TRUE(dialogs::Messages().isEmpty());
}

// Every stored value comes back, the floats through single precision; the
// border, the grid and the overlay's sizes are derived afresh.
TEST_F(SettingsFileTest, RoundTripRestoresEveryStoredField) {
  SetState(1);
  Numbers want = Held();
  const QStringList texts = HeldTexts();
  Save("state.qvd");
  SetState(2);
  ASSERT_NE(Held(), want);
  Open("state.qvd");

  EXPECT_TRUE(dialogs::Messages().isEmpty());
  // The stored 0.1 comes back as 0.1 rounded to single precision, which differs from the double
  // 0.1.
  want["DataScaling"] = static_cast<float>(0.1);
  want["Alpha"] = want["CWTransparency"] / 100;  // the transparency's, not the stored opacity
  // The border comes back as 12 from the text, and the origin follows it. The grid sides are the
  // overlay's 430 x 340 less twice the border, 406 x 316. The picture's width and the mask's
  // height match the overlay's sides.
  want["Border"] = 12;
  want["GridXYOrigin"] = 12;
  want["GridWidth"] = 430 - 24;
  want["GridHeight"] = 340 - 24;
  want["OverlayWidth"] = want["PictureWidth"] = 430;
  want["OverlayHeight"] = want["MaskHeight"] = 340;
  EXPECT_EQ(Held(), want);
  EXPECT_EQ(HeldTexts(), texts);
}

TEST_F(SettingsFileTest, AnOverlay324WideIsStoredAsItsLowByteAndRestoredFromTheWindow) {
  Save("state.qvd");
  const std::vector<std::uint8_t> bytes = ReadFile(Path("state.qvd"));
  // A default state gives 277 bytes. The fixed block starts after three length bytes and the three
  // texts of 8, 1 and 9 characters, the border text being the single character 0.
  ASSERT_EQ(bytes.size(), 277u);
  const std::size_t block = 3 + 8 + 1 + 9;
  EXPECT_EQ(bytes[block + at::OverlayWidth], 68);
  // The window width is stored in full as a four-byte float, while the overlay width keeps only
  // its low byte, 324 - 256 = 68.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + block + at::Width, bytes.begin() + block + at::Width + 4),
            (std::vector<std::uint8_t>{0x43, 0xA2, 0x00, 0x00}));  // 324.0

  // ResizeGrid takes changes, not sizes: 176 widens the overlay to 500. The open must bring back
  // all three widths of 324 from the stored window width.
  Overlay().ResizeGrid(176, 50);
  Open("state.qvd");
  EXPECT_EQ(Overlay().Width(), 324);
  EXPECT_EQ(CM::OverlayWidth, 324);
  EXPECT_EQ(CM::GridWidth, 324);
}

TEST_F(SettingsFileTest, ABorderOf300IsStoredAsItsLowByteAndRestoredFromItsText) {
  Window().CWBorder.SetText(QStringLiteral("300"));
  ASSERT_EQ(CM::GridXYOrigin, 300);
  Save("state.qvd");
  const std::vector<std::uint8_t> bytes = ReadFile(Path("state.qvd"));
  const std::size_t block = 3 + 8 + 3 + 9;
  // 300 - 256 = 44 for both the border byte and the origin byte. On opening, the full 300 comes
  // from the border text instead, so the grid is the overlay width less 600.
  EXPECT_EQ(bytes[block + at::Border], 44);
  EXPECT_EQ(bytes[block + at::GridXYOrigin], 44);

  Window().CWBorder.SetText(QStringLiteral("0"));
  Open("state.qvd");
  EXPECT_EQ(CM::Border, 300);
  EXPECT_EQ(CM::GridXYOrigin, 300);
  EXPECT_EQ(CM::GridWidth, Overlay().Width() - 600);
}

// The border text stops where the border field stops it, at the overlay's
// bounds around the grid it finds; the window's size is held within them.
TEST_F(SettingsFileTest, AFileIsHeldToTheOverlaysBounds) {
  OpenBytes(FileBytes("Variable", "-99999999999999999999999", "Landscape").bytes);
  EXPECT_EQ(CM::Border, -99);  // the factory overlay's 200-pixel side down to 2
  EXPECT_EQ(Window().CWBorder.Text(), "-99");
  // A negative border widens the grid beyond the overlay by twice the border: 324 + 198 = 522.
  EXPECT_EQ(CM::GridWidth, 324 + 2 * 99);

  // A 12000 x 16000 window is larger than LargestSide() allows. Every side, of overlay, picture,
  // mask and grid alike, is held to that bound; the border of 0 makes grid and overlay equal.
  OpenBytes(FileBytes("Variable", "0", "Landscape").Window(0, 0, 12000, 16000).bytes);
  for (const CM::Integer side : {Overlay().Width(), Overlay().Height(), Overlay().Pict()->Width(),
                                 Overlay().Mask()->Height(), CM::GridWidth, CM::GridHeight})
    EXPECT_EQ(side, LargestSide());
}

TEST_F(SettingsFileTest, AFixedAspectRestoresTheGridWidthWithTheHeightItGives) {
  Window().CWAspect.SetText(QStringLiteral("1:Phi"));
  CM::GridWidth = 500;
  // This widens the overlay to exactly 500, so the saved grid width is 500.
  Overlay().ResizeGrid(500 - Overlay().Width(), 0);
  ASSERT_EQ(CM::GridWidth, 500);
  Save("state.qvd");
  Window().CWAspect.SetText(QStringLiteral("Variable"));
  Overlay().ResizeGrid(-100, 250);

  // The stored width of 500 comes back, and the height follows from the tied aspect rather than
  // from the changed window.
  Open("state.qvd");
  EXPECT_EQ(CM::GridWidth, 500);
  EXPECT_EQ(CM::GridHeight, 309);  // 500 x 0.618034
  EXPECT_EQ(Overlay().Height(), 309);
}

TEST_F(SettingsFileTest, ALockedFileRestoresTheLockButNotItsLooks) {
  // Locking before the save and unlocking after it leaves the file locked while the window shows
  // the unlocked button.
  Window().CWGridLockBttn_Action();
  ASSERT_TRUE(CM::GridLockStatus);
  Save("state.qvd");
  Window().CWGridLockBttn_Action();
  const QImage openIcon = Window().CWGridLockBttn->icon().pixmap(22, 22).toImage();

  // Only the lock flag comes back. The button keeps the unlocked picture, and the overlay still
  // takes mouse clicks.
  Open("state.qvd");
  EXPECT_TRUE(CM::GridLockStatus);
  EXPECT_EQ(Window().CWGridLockBttn->icon().pixmap(22, 22).toImage(), openIcon);
  EXPECT_FALSE(Overlay().IgnoreMouseClicks());
}

// A file meets the bounds of typing: the border leaves a grid of a pixel at
// least inside the overlay the file gives, the text shows the border in
// force, and the opacity is the transparency / 100 whatever opacity the file
// stores.
TEST_F(SettingsFileTest, AFileIsHeldToTheBoundsOfTyping) {
  const CM::Integer L = LargestSide();
  struct Case {
    const char* aspectText;
    float aspect;
    const char* border;
    float transparency, opacity;
    float height, width;  // the window's
    CM::Integer wantBorder, wantHeight, wantWidth;
    int wantTransparency;
  };
  // First case: a border of 20000 on the 324 x 200 overlay falls to 99, since 200 - 2 x 99 = 2
  // keeps a grid of a pixel or more. Transparency 50.9 becomes 50, 1e6 becomes 100 and -3 becomes
  // 0, and the stored opacity is ignored. With the aspect tied at 0.618034, the 144-pixel grid is
  // 89 high, and 89 + 2 x 90 gives 269.
  const Case cases[] = {
      {"Variable", 0, "20000", 100, 1, 200, 324, 99, 200, 324, 100},
      {"Variable", 0, "99999999999999999999", 100, 1, 200, 324, 99, 200, 324, 100},
      // The text is first held to the factory overlay: the grid keeps its
      // 324 pixels as the overlay grows to the bound.
      {"Variable", 0, "20000", 100, 1, 16000, 12000, (L - 324) / 2, L, L, 100},
      {"Variable", 0, "12", 100, -5, 200, 324, 12, 200, 324, 100},
      {"Variable", 0, "0", 50.9f, 1, 200, 324, 0, 200, 324, 50},
      {"Variable", 0, "0", 1e6f, -4, 200, 324, 0, 200, 324, 100},
      {"Variable", 0, "0", -3, 0.7f, 200, 324, 0, 200, 324, 0},
      // A tied aspect makes the height of the file's 144-pixel grid; a
      // negative or tiny one, as the aspect dialog hands on, a grid of a
      // pixel.
      {"1:Phi", 0.618034f, "90", 100, 1, 200, 324, 90, 89 + 180, 324, 100},
      {"1:Phi", -1, "90", 100, 1, 200, 324, 90, 1 + 180, 324, 100},
      {"1:Phi", 1e-6f, "90", 100, 1, 200, 324, 90, 1 + 180, 324, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aspect << " " << c.border << " " << c.transparency << " " << c.opacity << " "
                                    << c.width);
    // Restarting the script for each case leaves Messages holding only this case's messages.
    dialogs::StartScript();
    OpenBytes(FileBytes(c.aspectText, c.border, "Landscape")
                  .Float(at::Aspect, c.aspect)
                  .Float(at::Transparency, c.transparency)
                  .Float(at::Opacity, c.opacity)
                  .Window(0, 0, c.height, c.width)
                  .bytes);
    // These files are accepted and merely held to bounds, so no message may appear.
    EXPECT_EQ(dialogs::Messages(), QStringList());
    EXPECT_EQ(CM::Border, c.wantBorder);
    EXPECT_EQ(Window().CWBorder.Text().toStdString(), std::to_string(c.wantBorder));
    EXPECT_EQ(CM::GridXYOrigin, c.wantBorder);
    EXPECT_EQ(Overlay().Width(), c.wantWidth);
    EXPECT_EQ(Overlay().Height(), c.wantHeight);
    EXPECT_EQ(CM::GridWidth, c.wantWidth - 2 * c.wantBorder);
    EXPECT_EQ(CM::GridHeight, c.wantHeight - 2 * c.wantBorder);
    EXPECT_GE(std::min(CM::GridWidth, CM::GridHeight), 1);
    EXPECT_EQ(Window().CWTransparency.Value(), c.wantTransparency);
    EXPECT_DOUBLE_EQ(Overlay().Alpha(), c.wantTransparency / 100.0);
    // Back to the factory overlay, which the border text is first held to.
    Window().CWAspect.SetText(QStringLiteral("Variable"));
    Window().CWBorder.SetText(QStringLiteral("0"));
    Overlay().ResizeGrid(324 - Overlay().Width(), 200 - Overlay().Height());
  }
}

TEST_F(SettingsFileTest, FieldsTheFileDoesNotHoldStayAsTheyAre) {
  CM::GridType = QStringLiteral("Center4");
  CM::GridCustomCenter = 1;
  CM::Brush = 3;
  CM::Varid = 1.5;
  CM::GridColorHold = 0x00FF00;
  CM::ScreenScaling = 2;
  Window().CWSaveLast.SetValue(1);
  // The Distinct file stores a value different from these in every field it holds. Only the fields
  // it does not hold can therefore keep the values set above.
  OpenBytes(settingsfilebytes::Distinct().bytes);
  EXPECT_EQ(CM::GridType, QStringLiteral("Center4"));
  EXPECT_EQ(CM::GridCustomCenter, 1);
  EXPECT_EQ(CM::Brush, 3);
  EXPECT_EQ(CM::Varid, 1.5);
  EXPECT_EQ(CM::GridColorHold, 0x00FF00u);
  EXPECT_EQ(CM::ScreenScaling, 2);
  EXPECT_EQ(Window().CWSaveLast.Value(), 1);
  // The origin follows the border and the pen kept.
  EXPECT_EQ(CM::GridXYOrigin, 300 - 1);
}

TEST_F(SettingsFileTest, ABadFileAppliesNothingAndNamesItself) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<std::uint8_t> good = FileBytes("1:Phi", "28", "Portrait").bytes;
  // The file's size must match exactly. A single extra byte or a single missing one is refused.
  std::vector<std::uint8_t> tooLong = good;
  tooLong.push_back(1);
  std::vector<std::uint8_t> textPastEnd = good;
  textPastEnd[6] = 200;  // the border text's length
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"empty", {}},
      {"truncated in the texts", {good.begin(), good.begin() + 7}},
      {"truncated in the block", {good.begin(), good.begin() + 150}},
      {"one byte short", {good.begin(), good.end() - 1}},
      {"one byte too long", tooLong},
      {"length byte past the end", textPastEnd},
      {"NaN aspect", FileBytes("1:Phi", "28", "Portrait").Float(at::Aspect, kNaN).bytes},
      {"infinite opacity", FileBytes("1:Phi", "28", "Portrait").Float(at::Opacity, kInf).bytes},
      {"infinite transparency", FileBytes("1:Phi", "28", "Portrait").Float(at::Transparency, -kInf).bytes},
      {"zero width", FileBytes("1:Phi", "28", "Portrait").Float(at::Width, 0).bytes},
      {"huge height", FileBytes("1:Phi", "28", "Portrait").Float(at::Height, 1e9f).bytes},
      {"far top", FileBytes("1:Phi", "28", "Portrait").Float(at::Top, 40000).bytes},
      {"aspect above 1", FileBytes("1:Phi", "28", "Portrait").Float(at::Aspect, 1.5f).bytes},
      {"orientation 2", FileBytes("1:Phi", "28", "Portrait").Byte(at::Orientation, 2).bytes},
  };
  // Starting from salt 1, any field the bad file partly applied would show up as a change against
  // this state.
  SetState(1);
  const Numbers before = Held();
  const QStringList texts = HeldTexts();
  for (const Case& c : cases) {
    dialogs::StartScript();
    overlayprobe::MarkStale();
    OpenBytes(c.bytes);
    EXPECT_EQ(Held(), before) << c.name;
    EXPECT_EQ(HeldTexts(), texts) << c.name;
    // A refused file causes no redraw and exactly one message. That message names the file with
    // the platform's native separators.
    EXPECT_FALSE(overlayprobe::RedrawnSinceMark()) << c.name;
    ASSERT_EQ(dialogs::Messages().size(), 1) << c.name;
    EXPECT_TRUE(dialogs::Messages().first().contains(QDir::toNativeSeparators(Path("given.qvd")))) << c.name;
  }
}

// Nothing but a file is opened: a named pipe nobody writes would hold the
// reader until somebody does.
TEST_F(SettingsFileTest, AFileThatCannotBeReadAppliesNothingAndSaysWhyAtOnce) {
  // NotFiles makes entries in the folder that are not plain files. Each entry comes with the
  // reason text the message must contain.
  const NotFiles notFiles(folder.path(), QStringLiteral(".qvd"));
  std::vector<NotFiles::Entry> cases = notFiles.Entries();
  cases.push_back({Path("missing.qvd"), "No such file or directory"});
  cases.push_back({Path("."), "it is a folder, not a file"});
  ASSERT_TRUE(PutHugeFile(Path("huge.qvd")));
  // The bound in the message is 5850 bytes. PutHugeFile writes a file past it, which must be
  // refused before its content is read.
  cases.push_back({Path("huge.qvd"), "it is larger than 5850 bytes, the most a settings file can be"});
  const Numbers before = Held();
  for (const NotFiles::Entry& c : cases) {
    SCOPED_TRACE(qPrintable(c.path));
    dialogs::StartScript();
    CM::FileActive = c.path;
    {
      // Were the reader to wait for a writer, this one ends it.
      const LateWriter writer(notFiles.Pipe());
      CM::OpenSubSharedCode();
      EXPECT_FALSE(writer.Came()) << "the reader waited for a writer";
    }
    EXPECT_EQ(Held(), before);
    // The joined messages must equal one exact sentence, so a second message or a changed wording
    // fails the test.
    EXPECT_EQ(dialogs::Messages().join('\n').toStdString(),
              QStringLiteral("The settings file \"%1\" was not opened: %2. No setting was changed.")
                  .arg(QDir::toNativeSeparators(c.path), QString::fromStdString(c.reason))
                  .toStdString());
  }
}

TEST_F(SettingsFileTest, AFailedWriteIsReportedAndNotTakenForDone) {
  // The folder in this path does not exist. The save must return false, report the path and leave
  // no file behind.
  CM::FileActive = Path("no such folder/state.qvd");
  EXPECT_FALSE(CM::SaveSubSharedCode());
  ASSERT_EQ(dialogs::Messages().size(), 1);
  EXPECT_TRUE(dialogs::Messages().first().contains(QDir::toNativeSeparators(CM::FileActive)));
  EXPECT_FALSE(QFile::exists(CM::FileActive));
}

TEST_F(SettingsFileTest, AWriteThatFailsPartWayLeavesTheOldFileAsItWasAndSaysWhy) {
  const std::vector<std::uint8_t> old = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};
  WriteFile(Path("state.qvd"), old);
  CM::FileActive = Path("state.qvd");
  bool saved = true;
  {
    // Far shorter than any settings file.
    const FileSizeLimit limit(64);
    // With the limit in place the write stops part way, and the routine must return false.
    saved = CM::SaveSubSharedCode();
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadFile(Path("state.qvd")), old);
  // Hidden entries are listed too, so no partial or temporary file may remain beside the untouched
  // old file.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("state.qvd")));
  ASSERT_EQ(dialogs::Messages().size(), 1);
  EXPECT_TRUE(dialogs::Messages().first().contains(QDir::toNativeSeparators(CM::FileActive)));
  // The message must carry the system's reason for the failure, here the file size limit.
  EXPECT_TRUE(dialogs::Messages().first().contains("File too large")) << qPrintable(dialogs::Messages().first());
}

}  // namespace
