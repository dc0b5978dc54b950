// The settings file's bytes against files put together from the layout's
// offsets, and the reader's refusals.

#include "app/settingsfilelayout.h"
#include "app/settingsfilebytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

namespace at = settingsfilebytes::at;
using settingsfilebytes::FileBytes;

// Every field different from its neighbours, so a field written or read at
// the wrong offset shows.
SettingsFileLayout DistinctRecord() {
  // This record mirrors settingsfilebytes::Distinct() field by field, since writing it must give
  // exactly those bytes and reading them must give it back; change both together.
  SettingsFileLayout r;
  r.AspectText = "1:Phi";
  r.BorderText = "300";
  r.OrientationText = "Portrait";
  r.Transparency = 73;
  r.DataXYPoints = true;
  r.GridLockStatus = false;
  r.OnTop = true;
  r.SpiralCustomArcs = false;
  r.SpiralCustomFocal = true;
  r.SpiralCustomRect = true;
  r.Aspect = 0.618034f;
  r.DataScaling = 2.5f;
  r.Opacity = 0.25f;
  r.GridColor = 0x123456;
  r.GridColorHandle = 0xABCDEF;
  r.Border = 44;
  // DiagCust is filled with 1 to 14 and DiagonalStates with 20 to 27, the same runs Distinct puts
  // at their offsets.
  for (std::size_t i = 0; i < r.DiagCust.size(); ++i) r.DiagCust[i] = static_cast<std::uint8_t>(1 + i);
  for (std::size_t i = 0; i < r.DiagonalStates.size(); ++i) r.DiagonalStates[i] = static_cast<std::uint8_t>(20 + i);
  r.GridCustom = {40, 41, 42, 43};
  // These six fields sit at offsets 163 to 168 in this order, matching Distinct's run 200, 68,
  // 255, 1, 232, 156.
  r.GridHeight = 200;
  r.GridWidth = 68;
  r.GridXYOrigin = 255;
  r.Orientation = 1;
  r.OverlayHeight = 232;
  r.OverlayWidth = 156;
  r.Top = 150;
  r.Left = -250;
  r.Height = 1000;
  r.Width = 924;
  for (std::size_t i = 0; i < r.SpiralCust.size(); ++i) r.SpiralCust[i] = static_cast<std::uint8_t>(60 + i);
  r.SpiralStates = {80, 81, 82, 83, 84};
  r.LineCount = 5;
  r.GridColorBG = 0x0A0B0C;
  return r;
}

TEST(SettingsFileLayout, WritesEveryFieldAtItsOffset) {
  const std::vector<std::uint8_t> written = WriteSettingsFile(DistinctRecord());
  EXPECT_EQ(written, settingsfilebytes::Distinct().bytes);
  // 259 is the fixed part: three length bytes, the 218-byte block and 19 reserved texts of two
  // bytes each (3 + 218 + 38); 5, 3 and 8 are the lengths of the three texts.
  EXPECT_EQ(written.size(), 259u + 5 + 3 + 8);
}

TEST(SettingsFileLayout, ReadsEveryFieldFromItsOffset) {
  const SettingsFileReading reading = ReadSettingsFile(settingsfilebytes::Distinct().bytes);
  ASSERT_TRUE(reading.record);
  EXPECT_EQ(reading.problem, SettingsFileProblem::None);
  EXPECT_EQ(*reading.record, DistinctRecord());
}

TEST(SettingsFileLayout, FactoryTextsMakeA277ByteFile) {
  SettingsFileLayout r;
  r.AspectText = "Variable";
  r.BorderText = "0";
  r.OrientationText = "Landscape";
  // 259 fixed bytes plus 8, 1 and 9 for the three texts gives 277.
  EXPECT_EQ(WriteSettingsFile(r).size(), 277u);
}

TEST(SettingsFileLayout, AnyNonZeroBooleanByteReadsTrue) {
  FileBytes f("Variable", "0", "Landscape");
  // Offsets 4 to 9 get 7, 0, 255, 1, 0x80 and 2, so only GridLockStatus, holding 0, reads false.
  f.Bytes(at::DataXYPoints, {7, 0, 255, 1, 0x80, 2});
  const SettingsFileReading reading = ReadSettingsFile(f.bytes);
  ASSERT_TRUE(reading.record);
  const SettingsFileLayout& r = *reading.record;
  EXPECT_TRUE(r.DataXYPoints);
  EXPECT_FALSE(r.GridLockStatus);
  EXPECT_TRUE(r.OnTop && r.SpiralCustomArcs && r.SpiralCustomFocal && r.SpiralCustomRect);
  // Written back as the layout's 1.
  const std::vector<std::uint8_t> again = WriteSettingsFile(r);
  // The 7 at DataXYPoints and the 255 at OnTop both come back as 1.
  EXPECT_EQ(again[f.Block() + at::DataXYPoints], 1);
  EXPECT_EQ(again[f.Block() + at::OnTop], 1);
}

TEST(SettingsFileLayout, ReservedFieldsAreSkippedWhateverTheyHold) {
  FileBytes f("Variable", "0", "Landscape");
  // Reserved bytes 10 to 29 and 202 to 217, normally 1, and the reserved floats 42 to 126,
  // normally 1.0, get other values; the writer's output still equals a fresh file, so it writes
  // the fixed reserved values, not what it read.
  f.Byte(10, 0).Byte(29, 9).Float(42, 7.5f).Float(126, -3).Byte(202, 0).Byte(217, 200);
  // The reserved texts may hold anything that keeps the file's length.
  f.bytes[f.Block() + 219] = 'x';
  const SettingsFileReading reading = ReadSettingsFile(f.bytes);
  ASSERT_TRUE(reading.record);
  EXPECT_EQ(WriteSettingsFile(*reading.record), FileBytes("Variable", "0", "Landscape").bytes);
}

TEST(SettingsFileLayout, OpacityAndTransparencyAreHeldWithinTheirRanges) {
  struct Case {
    float opacity, transparency, wantOpacity, wantTransparency;
  };
  // Opacity is clamped to 0..1 and transparency to 0..100: 1.5 and 250 become 1 and 100, -0.5 and
  // -3 become 0, and in-range values come back exactly.
  for (const Case& c : {Case{1.5f, 250, 1, 100}, Case{-0.5f, -3, 0, 0}, Case{0.4f, 40.7f, 0.4f, 40.7f}}) {
    FileBytes f("Variable", "0", "Landscape");
    f.Float(at::Opacity, c.opacity).Float(at::Transparency, c.transparency);
    const SettingsFileReading reading = ReadSettingsFile(f.bytes);
    ASSERT_TRUE(reading.record) << c.opacity;
    EXPECT_EQ(reading.record->Opacity, c.wantOpacity);
    EXPECT_EQ(reading.record->Transparency, c.wantTransparency);
  }
}

// A length byte never wraps and never splits a character: the text is cut
// where a whole character ends.
TEST(SettingsFileLayout, LongTextsAreCutAtACharacterBoundary) {
  struct Case {
    std::string text;
    std::string kept;
  };
  // 255 is the most a length byte holds.
  const std::string a255(255, 'a');
  const Case cases[] = {
      {a255, a255},
      {a255 + "bcd", a255},
      {std::string(254, 'a') + "\xC3\xA9", std::string(254, 'a')},            // é across the limit
      {std::string(253, 'a') + "\xE2\x82\xAC" + "z", std::string(253, 'a')},  // € across the limit
      {std::string(252, 'a') + "\xE2\x82\xAC" + "z", std::string(252, 'a') + "\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    SettingsFileLayout r;
    r.BorderText = c.text;
    // The size is set within the range the reader accepts, so reading back can't be refused over
    // the window.
    r.Height = r.Width = 10;
    const std::vector<std::uint8_t> bytes = WriteSettingsFile(r);
    // bytes[1] is BorderText's length byte only while the first text is empty, as the test takes
    // it to be in a default record.
    EXPECT_EQ(bytes[1], c.kept.size());
    const SettingsFileReading reading = ReadSettingsFile(bytes);
    ASSERT_TRUE(reading.record) << c.text.size();
    EXPECT_EQ(reading.record->BorderText, c.kept);
  }
}

TEST(SettingsFileLayout, SinglePrecisionHoldsWhatItCan) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  // Narrowing to float rounds 0.1 to the nearest float, clamps anything beyond float's range,
  // infinities included, to plus or minus the largest float, and leaves NaN as NaN.
  EXPECT_EQ(SettingsFileSingle(0.1), 0.1f);
  EXPECT_EQ(SettingsFileSingle(-324), -324.0f);
  EXPECT_EQ(SettingsFileSingle(1e300), kLargest);
  EXPECT_EQ(SettingsFileSingle(-std::numeric_limits<double>::infinity()), -kLargest);
  EXPECT_TRUE(std::isnan(SettingsFileSingle(std::nan(""))));
}

struct BadFile {
  const char* name;
  std::vector<std::uint8_t> bytes;
  SettingsFileProblem problem;
};

std::vector<BadFile> BadFiles() {
  using P = SettingsFileProblem;
  const std::vector<std::uint8_t> good = FileBytes("Variable", "0", "Landscape").bytes;
  // cut(n) keeps the first n bytes of a file that reads correctly.
  auto cut = [&good](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + n); };
  const std::size_t block = FileBytes("Variable", "0", "Landscape").Block();
  std::vector<std::uint8_t> tooLong = good;
  tooLong.push_back(0);
  std::vector<BadFile> files = {
      {"empty", {}, P::EndsEarly},
      {"only a length byte", cut(1), P::EndsEarly},
      {"inside the first text", cut(5), P::EndsEarly},
      {"at the block", cut(block), P::EndsEarly},
      {"inside a float", cut(block + 2), P::EndsEarly},
      {"inside the colours", cut(block + 131), P::EndsEarly},
      {"at the reserved texts", cut(block + 218), P::EndsEarly},
      {"one byte short", cut(good.size() - 1), P::EndsEarly},
      {"one byte too long", tooLong, P::TooLong},
      {"zeros longer than any file", std::vector<std::uint8_t>(kLongestSettingsFile + 1, 0), P::TooLong},
  };
  // A length byte pointing past the end: the first text's and the last reserved text's.
  std::vector<std::uint8_t> firstText = good;
  // A first length of 255 takes the text far into the block, so reading runs out before the last
  // field.
  firstText[0] = 255;
  files.push_back({"first text past the end", firstText, P::EndsEarly});
  std::vector<std::uint8_t> lastText = good;
  // size()-2 is the last reserved text's length byte; 2 claims one byte more than remains.
  lastText[lastText.size() - 2] = 2;
  files.push_back({"last text past the end", lastText, P::EndsEarly});

  constexpr float kInf = std::numeric_limits<float>::infinity();
  // 30 float offsets, the 22 reserved ones included, times NaN and both infinities give 90 files;
  // a skipped reserved float still has to be finite.
  for (std::size_t offset : at::Floats())
    for (float value : {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf}) {
      FileBytes f("Variable", "0", "Landscape");
      f.Float(offset, value);
      files.push_back({"not finite", f.bytes, P::NotFinite});
    }
  for (std::size_t offset : {at::Height, at::Width})
    for (float value : {0.0f, 0.99f, -5.0f, 16385.0f, 1e30f}) {
      FileBytes f("Variable", "0", "Landscape");
      f.Float(offset, value);
      files.push_back({"size", f.bytes, P::SizeOutOfRange});
    }
  for (std::size_t offset : {at::Top, at::Left})
    for (float value : {32768.0f, -32768.0f, 1e30f}) {
      FileBytes f("Variable", "0", "Landscape");
      f.Float(offset, value);
      files.push_back({"position", f.bytes, P::PositionOutOfRange});
    }
  // Only aspects above 1 appear here; 1, 0, negative and tiny aspects are accepted further down.
  for (float value : {1.0001f, 2.0f, 1e30f}) {
    FileBytes f("Variable", "0", "Landscape");
    f.Float(at::Aspect, value);
    files.push_back({"aspect", f.bytes, P::AspectOutOfRange});
  }
  // Orientation 2 and 255 are refused; 0 and 1 are read.
  for (std::uint8_t value : {2, 255}) {
    FileBytes f("Variable", "0", "Landscape");
    f.Byte(at::Orientation, value);
    files.push_back({"orientation", f.bytes, P::OrientationOutOfRange});
  }
  return files;
}

TEST(SettingsFileLayout, RefusesBadFilesAndSaysWhy) {
  // Each file must give no record together with its own problem; the file's name identifies any
  // failing case.
  for (const BadFile& file : BadFiles()) {
    const SettingsFileReading reading = ReadSettingsFile(file.bytes);
    EXPECT_FALSE(reading.record) << file.name;
    EXPECT_EQ(reading.problem, file.problem) << file.name;
  }
}

// The aspect factors an entry gives: free, a named ratio, 1, and the
// negative and tiny ones the aspect dialog hands on as typed.
TEST(SettingsFileLayout, AcceptsEveryAspectAnEntryGives) {
  // Each aspect must come back bit for bit, so a reader that clamped or rounded it would fail.
  for (float aspect : {0.0f, 0.618034f, 1.0f, -1.0f, -1e30f, 1e-30f}) {
    FileBytes f("Variable", "0", "Portrait");
    f.Float(at::Aspect, aspect).Byte(at::Orientation, 1);
    const SettingsFileReading reading = ReadSettingsFile(f.bytes);
    ASSERT_TRUE(reading.record) << aspect;
    EXPECT_EQ(reading.record->Aspect, aspect);
  }
}

TEST(SettingsFileLayout, AcceptsTheEdgesOfTheWindowRanges) {
  for (const auto& [top, left, height, width] :
       {std::array<float, 4>{32767.9f, -32767.9f, 1, 16384.9f}, std::array<float, 4>{-32767, 32767, 16384, 1.5f}}) {
    FileBytes f("Variable", "0", "Landscape");
    f.Window(top, left, height, width);
    EXPECT_TRUE(ReadSettingsFile(f.bytes).record) << top << " " << left << " " << height << " " << width;
  }
}

}  // namespace
