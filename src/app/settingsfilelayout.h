#pragma once
// The settings file's record and its bytes: three length-prefixed texts, then
// 218 bytes of fixed fields and 19 reserved length-prefixed texts (256 bytes
// in all as the program writes them). No header, version or checksum; whole
// numbers are kept as their low byte; floats are IEEE single precision,
// big-endian.
// Plain C++ with no Qt, so that the reader can be fuzzed on its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SettingsFileLayout {
  // The texts of the control window's aspect, border and orientation
  // holders, UTF-8.
  std::string AspectText;
  std::string BorderText;
  std::string OrientationText;

  float Transparency = 0;  // the transparency slider, 0 to 100
  bool DataXYPoints = false;
  bool GridLockStatus = false;
  bool OnTop = false;
  bool SpiralCustomArcs = false;
  bool SpiralCustomFocal = false;
  bool SpiralCustomRect = false;
  float Aspect = 0;
  float DataScaling = 0;
  float Opacity = 0;            // the overlay window's, 0 to 1
  std::uint32_t GridColor = 0;  // 0x00RRGGBB; three bytes on disk
  std::uint32_t GridColorHandle = 0;
  std::uint8_t Border = 0;
  // DiagCust1, 1F, 2, 2F, 3, 3F, 4, 4F, 5, 5F, I, IF, X, XF
  std::array<std::uint8_t, 14> DiagCust{};
  // DiagonalState, then DiagonalState1 to 5, I, X
  std::array<std::uint8_t, 8> DiagonalStates{};
  // GridCustomBottom, Left, Right, Top
  std::array<std::uint8_t, 4> GridCustom{};
  std::uint8_t GridHeight = 0;
  std::uint8_t GridWidth = 0;
  std::uint8_t GridXYOrigin = 0;
  std::uint8_t Orientation = 0;
  std::uint8_t OverlayHeight = 0;
  std::uint8_t OverlayWidth = 0;
  // The overlay window's place and size in screen pixels.
  float Top = 0;
  float Left = 0;
  float Height = 0;
  float Width = 0;
  // SpiralCustLLCCW, LLCW, LRCCW, LRCW, ULCCW, ULCW, URCCW, URCW
  std::array<std::uint8_t, 8> SpiralCust{};
  // SpiralState, then SpiralStateLL, LR, UL, UR
  std::array<std::uint8_t, 5> SpiralStates{};
  std::uint8_t LineCount = 0;
  std::uint32_t GridColorBG = 0;

  bool operator==(const SettingsFileLayout&) const = default;
};

// Why a file was refused; nothing of a refused file is applied.
enum class SettingsFileProblem {
  None,
  EndsEarly,              // too short, or a text's length runs past the end
  TooLong,                // bytes left after the last field
  NotFinite,              // a float that is NaN or infinite
  SizeOutOfRange,         // the window's height or width outside 1 to 16384
  PositionOutOfRange,     // the window's top or left outside -32767 to 32767
  AspectOutOfRange,       // an aspect factor above 1, which no entry gives
  OrientationOutOfRange,  // neither landscape (0) nor portrait (1)
};

struct SettingsFileReading {
  std::optional<SettingsFileLayout> record;  // present when the file passed every check
  SettingsFileProblem problem = SettingsFileProblem::None;
};

// The longest file the layout allows: every text at 255 bytes.
inline constexpr std::size_t kLongestSettingsFile = 3 * 256 + 218 + 19 * 256;

// A double as the file's single precision holds it: beyond float's range it
// is held at the largest float, so that a written file can be read back.
float SettingsFileSingle(double value);

// The file's bytes; a text longer than 255 bytes is cut at a character
// boundary. The reserved fields get their fixed values.
std::vector<std::uint8_t> WriteSettingsFile(const SettingsFileLayout& record);

// The record of a whole file, checked; the reserved fields are skipped, the
// opacity is held within 0 to 1 and the transparency within 0 to 100.
SettingsFileReading ReadSettingsFile(std::span<const std::uint8_t> bytes);
