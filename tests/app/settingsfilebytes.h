#pragma once
// Settings files put together byte by byte from the layout's table of
// offsets, independently of the program's writer: three texts, then the
// 256-byte block with its reserved fields as the layout fixes them and a
// valid window place and size; every other field 0.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace settingsfilebytes {

// Block offsets of the fields the tests set.
namespace at {
inline constexpr std::size_t Transparency = 0;
inline constexpr std::size_t DataXYPoints = 4;
inline constexpr std::size_t GridLockStatus = 5;
inline constexpr std::size_t OnTop = 6;
inline constexpr std::size_t SpiralCustomArcs = 7;
inline constexpr std::size_t SpiralCustomFocal = 8;
inline constexpr std::size_t SpiralCustomRect = 9;
inline constexpr std::size_t Aspect = 30;
inline constexpr std::size_t DataScaling = 34;
inline constexpr std::size_t Opacity = 38;
inline constexpr std::size_t GridColor = 130;
inline constexpr std::size_t GridColorHandle = 133;
inline constexpr std::size_t Border = 136;
inline constexpr std::size_t DiagCust1 = 137;         // 14 bytes
inline constexpr std::size_t DiagonalState = 151;     // 8 bytes
inline constexpr std::size_t GridCustomBottom = 159;  // 4 bytes
inline constexpr std::size_t GridHeight = 163;
inline constexpr std::size_t GridWidth = 164;
inline constexpr std::size_t GridXYOrigin = 165;
inline constexpr std::size_t Orientation = 166;
inline constexpr std::size_t OverlayHeight = 167;
inline constexpr std::size_t OverlayWidth = 168;
inline constexpr std::size_t Top = 169;
inline constexpr std::size_t Left = 173;
inline constexpr std::size_t Height = 177;
inline constexpr std::size_t Width = 181;
inline constexpr std::size_t SpiralCustLLCCW = 185;  // 8 bytes
inline constexpr std::size_t SpiralState = 193;      // 5 bytes
inline constexpr std::size_t LineCount = 198;
inline constexpr std::size_t GridColorBG = 199;
// Every float of the block, the reserved ones among them.
inline std::vector<std::size_t> Floats() {
  std::vector<std::size_t> offsets = {Transparency, Aspect, DataScaling, Opacity};
  for (std::size_t o = 42; o < 130; o += 4) offsets.push_back(o);
  for (std::size_t o : {Top, Left, Height, Width}) offsets.push_back(o);
  return offsets;
}
}  // namespace at

class FileBytes {
 public:
  FileBytes(const std::string& aspect, const std::string& border, const std::string& orientation) {
    for (const std::string* text : {&aspect, &border, &orientation}) {
      bytes.push_back(static_cast<std::uint8_t>(text->size()));
      bytes.insert(bytes.end(), text->begin(), text->end());
    }
    block_ = bytes.size();
    bytes.resize(block_ + 218, 0);
    for (std::size_t o = 10; o < 30; ++o) Byte(o, 1);
    for (std::size_t o = 42; o < 130; o += 4) Float(o, 1.0f);
    for (std::size_t o = 202; o < 218; ++o) Byte(o, 1);
    for (int i = 0; i < 19; ++i) bytes.insert(bytes.end(), {1, '1'});
    Window(100, 100, 200, 324);
  }

  std::size_t Block() const { return block_; }

  FileBytes& Byte(std::size_t offset, std::uint8_t value) {
    bytes.at(block_ + offset) = value;
    return *this;
  }
  FileBytes& Float(std::size_t offset, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    for (std::size_t i = 0; i < 4; ++i) Byte(offset + i, static_cast<std::uint8_t>(bits >> (24 - 8 * i)));
    return *this;
  }
  FileBytes& Colour(std::size_t offset, std::uint32_t rgb) {
    return Byte(offset, static_cast<std::uint8_t>(rgb >> 16))
        .Byte(offset + 1, static_cast<std::uint8_t>(rgb >> 8))
        .Byte(offset + 2, static_cast<std::uint8_t>(rgb));
  }
  // A run of bytes, one field after another.
  FileBytes& Bytes(std::size_t offset, std::initializer_list<std::uint8_t> values) {
    for (std::uint8_t v : values) Byte(offset++, v);
    return *this;
  }
  // The overlay window's place and size, all four valid.
  FileBytes& Window(float top, float left, float height, float width) {
    return Float(at::Top, top).Float(at::Left, left).Float(at::Height, height).Float(at::Width, width);
  }

  std::vector<std::uint8_t> bytes;

 private:
  std::size_t block_ = 0;
};

// Every field different from its neighbours, so that a field at the wrong
// offset shows: the texts "1:Phi", "300", "Portrait"; transparency 73;
// Booleans 1, 0, 1, 0, 1, 1; aspect 0.618034, scaling 2.5, opacity 0.25;
// colours 123456, ABCDEF; border 44; diagonals 1 to 14; diagonal states 20
// to 27; grid sides 40 to 43; grid 200 x 68, origin 255, orientation 1,
// overlay 232 x 156; window top 150, left -250, 1000 high, 924 wide; spirals
// 60 to 67; spiral states 80 to 84; line count 5; background 0A0B0C.
inline FileBytes Distinct() {
  FileBytes f("1:Phi", "300", "Portrait");
  f.Float(at::Transparency, 73)
      .Bytes(at::DataXYPoints, {1, 0, 1, 0, 1, 1})
      .Float(at::Aspect, 0.618034f)
      .Float(at::DataScaling, 2.5f)
      .Float(at::Opacity, 0.25f)
      .Colour(at::GridColor, 0x123456)
      .Colour(at::GridColorHandle, 0xABCDEF)
      .Byte(at::Border, 44)
      .Bytes(at::DiagCust1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
      .Bytes(at::DiagonalState, {20, 21, 22, 23, 24, 25, 26, 27})
      .Bytes(at::GridCustomBottom, {40, 41, 42, 43})
      .Bytes(at::GridHeight, {200, 68, 255, 1, 232, 156})
      .Window(150, -250, 1000, 924)
      .Bytes(at::SpiralCustLLCCW, {60, 61, 62, 63, 64, 65, 66, 67})
      .Bytes(at::SpiralState, {80, 81, 82, 83, 84})
      .Byte(at::LineCount, 5)
      .Colour(at::GridColorBG, 0x0A0B0C);
  return f;
}

}  // namespace settingsfilebytes
