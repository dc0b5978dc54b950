// The settings file as the program writes and reads it: the record is taken
// from the globals, the control window's hidden holders and the overlay
// window, and given back to them in the layout's order.

#include "orchestration/settingsfile.h"

#include "app/controlmodule.h"
#include "app/settingsfilelayout.h"
#include "controlwindow/colorswatch.h"
#include "controlwindow/controlwindow.h"
#include "overlay/myoverlay.h"
#include "platform/files/atomicfile.h"
#include "platform/dialogs/dialogs.h"
#include "platform/screens/largestside.h"
#include "platform/numbers/numbers.h"
#include "platform/files/regularfile.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <span>

namespace CM = ControlModule;

namespace {

// The integers the file keeps as their low byte, each group in file order.
const std::array<CM::Integer*, 14> kDiagonals = {&CM::DiagCust1, &CM::DiagCust1F, &CM::DiagCust2, &CM::DiagCust2F,
                                                 &CM::DiagCust3, &CM::DiagCust3F, &CM::DiagCust4, &CM::DiagCust4F,
                                                 &CM::DiagCust5, &CM::DiagCust5F, &CM::DiagCustI, &CM::DiagCustIF,
                                                 &CM::DiagCustX, &CM::DiagCustXF};
const std::array<CM::Integer*, 8> kDiagonalStates = {&CM::DiagonalState,  &CM::DiagonalState1, &CM::DiagonalState2,
                                                     &CM::DiagonalState3, &CM::DiagonalState4, &CM::DiagonalState5,
                                                     &CM::DiagonalStateI, &CM::DiagonalStateX};
const std::array<CM::Integer*, 4> kGridSides = {&CM::GridCustomBottom, &CM::GridCustomLeft, &CM::GridCustomRight,
                                                &CM::GridCustomTop};
const std::array<CM::Integer*, 8> kSpirals = {&CM::SpiralCustLLCCW, &CM::SpiralCustLLCW,  &CM::SpiralCustLRCCW,
                                              &CM::SpiralCustLRCW,  &CM::SpiralCustULCCW, &CM::SpiralCustULCW,
                                              &CM::SpiralCustURCCW, &CM::SpiralCustURCW};
const std::array<CM::Integer*, 5> kSpiralStates = {&CM::SpiralState, &CM::SpiralStateLL, &CM::SpiralStateLR,
                                                   &CM::SpiralStateUL, &CM::SpiralStateUR};

std::uint8_t LowByte(CM::Integer value) { return static_cast<std::uint8_t>(value & 0xFF); }

template <std::size_t N>
void StoreLowBytes(const std::array<CM::Integer*, N>& globals, std::array<std::uint8_t, N>& bytes) {
  for (std::size_t i = 0; i < N; ++i) bytes[i] = LowByte(*globals[i]);
}

template <std::size_t N>
void Restore(const std::array<CM::Integer*, N>& globals, const std::array<std::uint8_t, N>& bytes) {
  for (std::size_t i = 0; i < N; ++i) *globals[i] = bytes[i];
}

SettingsFileLayout CurrentSettings() {
  const ControlWindow& window = *ControlWindow::Instance();
  const MyOverlay& o = *CM::o;
  SettingsFileLayout r;
  r.AspectText = window.CWAspect.Text().toStdString();
  r.BorderText = window.CWBorder.Text().toStdString();
  r.OrientationText = window.CWOrientation.Text().toStdString();
  r.Transparency = SettingsFileSingle(window.CWTransparency.Value());
  r.DataXYPoints = CM::DataXYPoints;
  r.GridLockStatus = CM::GridLockStatus;
  r.OnTop = CM::OnTop;
  r.SpiralCustomArcs = CM::SpiralCustomArcs;
  r.SpiralCustomFocal = CM::SpiralCustomFocal;
  r.SpiralCustomRect = CM::SpiralCustomRect;
  r.Aspect = SettingsFileSingle(CM::Aspect);
  r.DataScaling = SettingsFileSingle(CM::DataScaling);
  r.Opacity = SettingsFileSingle(o.Alpha());
  r.GridColor = CM::GridColor;
  r.GridColorHandle = CM::GridColorHandle;
  r.Border = LowByte(CM::Border);
  StoreLowBytes(kDiagonals, r.DiagCust);
  StoreLowBytes(kDiagonalStates, r.DiagonalStates);
  StoreLowBytes(kGridSides, r.GridCustom);
  r.GridHeight = LowByte(CM::GridHeight);
  r.GridWidth = LowByte(CM::GridWidth);
  r.GridXYOrigin = LowByte(CM::GridXYOrigin);
  r.Orientation = LowByte(CM::Orientation);
  r.OverlayHeight = LowByte(CM::OverlayHeight);
  r.OverlayWidth = LowByte(CM::OverlayWidth);
  r.Top = SettingsFileSingle(o.Top());
  r.Left = SettingsFileSingle(o.Left());
  r.Height = SettingsFileSingle(o.Height());
  r.Width = SettingsFileSingle(o.Width());
  StoreLowBytes(kSpirals, r.SpiralCust);
  StoreLowBytes(kSpiralStates, r.SpiralStates);
  r.LineCount = LowByte(CM::LineCount);
  r.GridColorBG = CM::GridColorBG;
  return r;
}

// Each field goes where it came from at once, so the holders' change
// handlers run in file order; the fields read later overwrite what those
// handlers derived, and the sizes are derived afresh at the end.
void Apply(const SettingsFileLayout& r) {
  ControlWindow& window = *ControlWindow::Instance();
  MyOverlay& o = *CM::o;
  window.CWAspect.SetText(QString::fromStdString(r.AspectText));
  window.CWBorder.SetText(QString::fromStdString(r.BorderText));
  // The width the border field made of the text, held to the overlay as it
  // stands, so that no text can push the grid's sums out of range.
  const CM::Integer border = CM::Border;
  window.CWOrientation.SetText(QString::fromStdString(r.OrientationText));
  window.CWTransparency.SetValue(static_cast<int>(numbers::Trunc(r.Transparency)));

  CM::DataXYPoints = r.DataXYPoints;
  CM::GridLockStatus = r.GridLockStatus;
  CM::OnTop = r.OnTop;
  CM::SpiralCustomArcs = r.SpiralCustomArcs;
  CM::SpiralCustomFocal = r.SpiralCustomFocal;
  CM::SpiralCustomRect = r.SpiralCustomRect;
  CM::Aspect = r.Aspect;
  CM::DataScaling = r.DataScaling;
  // The stored opacity is not applied: the overlay's opacity is the
  // transparency's, which the transparency's handler has just set.

  CM::Border = r.Border;
  Restore(kDiagonals, r.DiagCust);
  Restore(kDiagonalStates, r.DiagonalStates);
  Restore(kGridSides, r.GridCustom);
  CM::GridHeight = r.GridHeight;
  CM::GridWidth = r.GridWidth;
  CM::GridXYOrigin = r.GridXYOrigin;
  CM::Orientation = r.Orientation;
  CM::OverlayHeight = r.OverlayHeight;
  CM::OverlayWidth = r.OverlayWidth;
  // The window only: its surfaces are replaced by the resize at the end.
  o.SetTop(numbers::Trunc(r.Top));
  o.SetLeft(numbers::Trunc(r.Left));
  o.SetHeight(numbers::Trunc(r.Height));
  o.SetWidth(numbers::Trunc(r.Width));
  Restore(kSpirals, r.SpiralCust);
  Restore(kSpiralStates, r.SpiralStates);
  CM::LineCount = r.LineCount;

  CM::GridColor = r.GridColor;
  CM::GridColorHandle = r.GridColorHandle;
  CM::GridColorBG = r.GridColorBG;
  o.SetGridColor(CM::GridColor);
  window.CWColor->update();
  o.RedrawGrid();

  // The overlay now has the file's size, as the resize below holds it, and
  // the border leaves a grid of a pixel at least inside it, as a typed
  // border does.
  const CM::Integer shorter = std::min(OverlaySide(o.Width()), OverlaySide(o.Height()));
  CM::Border = std::min(border, (shorter - 1) / 2);
  CM::GridXYOrigin = CM::Border - numbers::Floor(CM::Brush / 2.0);
  CM::GridWidth = o.Width() - 2 * CM::Border;
  CM::GridHeight = o.Height() - 2 * CM::Border;
  o.GridCenter();
  o.ResizeGrid(0, 0);
  window.ShowBorder();
}

QString Problem(SettingsFileProblem problem) {
  switch (problem) {
    case SettingsFileProblem::EndsEarly:
      return QStringLiteral("it ends before its last setting");
    case SettingsFileProblem::TooLong:
      return QStringLiteral("it goes on past its last setting");
    case SettingsFileProblem::NotFinite:
      return QStringLiteral("it holds a number that is not finite");
    case SettingsFileProblem::SizeOutOfRange:
      return QStringLiteral("its overlay is not between 1 and 16384 pixels wide and high");
    case SettingsFileProblem::PositionOutOfRange:
      return QStringLiteral("its overlay lies more than 32767 pixels from the screen's corner");
    case SettingsFileProblem::AspectOutOfRange:
      return QStringLiteral("its aspect ratio is above 1");
    case SettingsFileProblem::OrientationOutOfRange:
      return QStringLiteral("its orientation is neither landscape nor portrait");
    case SettingsFileProblem::None:
      break;
  }
  return {};
}

void ReportUnread(const QString& why) {
  dialogs::Message(QStringLiteral("The settings file \"%1\" was not opened: %2. No setting was changed.")
                       .arg(QDir::toNativeSeparators(CM::FileActive), why));
}

}  // namespace

bool ControlModule::SaveSubSharedCode() {
  const std::vector<std::uint8_t> record = WriteSettingsFile(CurrentSettings());
  const WriteFailure failure = atomicfile::Write(
      FileActive, QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size())));
  if (failure.reason.isEmpty()) return true;
  dialogs::Message(
      atomicfile::FailureMessage(QStringLiteral("The settings could not be saved as"), FileActive, failure));
  return false;
}

void ControlModule::OpenSubSharedCode() {
  const regularfile::Contents file =
      regularfile::Read(FileActive, {static_cast<qint64>(kLongestSettingsFile), "a settings file"});
  if (!file.failure.isEmpty()) return ReportUnread(file.failure);
  const SettingsFileReading reading = ReadSettingsFile(std::span(
      reinterpret_cast<const std::uint8_t*>(file.bytes.constData()), static_cast<std::size_t>(file.bytes.size())));
  if (!reading.record) return ReportUnread(Problem(reading.problem));
  Apply(*reading.record);
}
