/*
 * Turns a settings record into the file's bytes and back. The one template Walk lists every field
 * in file order and runs with either Writer, which appends big-endian bytes, or Reader, which
 * fills a default record and notes a short read, a non-finite float and where it stopped.
 * ReadSettingsFile then refuses the file or clamps values. Reserved fields are written as fixed
 * values and skipped on reading.
 */
#include "app/settingsfilelayout.h"

#include "platform/screens/largestside.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// A text's length is stored in one byte, so 255 is the most it can hold.
constexpr std::size_t kLongestText = 255;
constexpr int kReservedBooleans = 20;
constexpr int kReservedFloats = 22;
constexpr int kReservedBytes = 16;
constexpr int kReservedTexts = 19;
constexpr float kFarthestPosition = 32767;

// The bytes of a text that fit its length byte, never half a character.
std::size_t FittingLength(const std::string& text) {
  if (text.size() <= kLongestText) return text.size();
  // Cuts at 255, then steps back while the byte at the cut is a UTF-8 continuation byte, so the
  // kept bytes end before a whole character. Example: in a 300-byte text, a two-byte character at
  // 254 leaves byte 255 a continuation byte, so 254 bytes are kept.
  std::size_t n = kLongestText;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

class Writer {
 public:
  std::vector<std::uint8_t> bytes;

  void Byte(std::uint8_t value) { bytes.push_back(value); }
  void Boolean(bool value) { Byte(value ? 1 : 0); }
  void Float(float value) {
    // Most significant byte first: 1.0f has bits 0x3F800000 and goes out as 3F 80 00 00.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) Byte(static_cast<std::uint8_t>(bits >> shift));
  }
  void Text(const std::string& text) {
    const std::size_t n = FittingLength(text);
    Byte(static_cast<std::uint8_t>(n));
    // Only the fitting bytes follow the length byte, so a long text loses its tail and does not
    // run into the next field.
    bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // Only the low three bytes are kept, red first: 0xFFCC00 goes out as FF CC 00, and any top byte
  // is dropped.
  void Colour(std::uint32_t colour) {
    Byte(static_cast<std::uint8_t>(colour >> 16));
    Byte(static_cast<std::uint8_t>(colour >> 8));
    Byte(static_cast<std::uint8_t>(colour));
  }
  template <std::size_t N>
  void Bytes(const std::array<std::uint8_t, N>& values) {
    for (std::uint8_t v : values) Byte(v);
  }
  // Reserved fields are filled with ones (1.0f for floats, the text "1" for texts) and carry
  // nothing; the reader skips them without looking at them.
  void ReservedBooleans(int n) { bytes.insert(bytes.end(), static_cast<std::size_t>(n), 1); }
  void ReservedFloats(int n) {
    for (int i = 0; i < n; ++i) Float(1.0f);
  }
  void ReservedBytes(int n) { bytes.insert(bytes.end(), static_cast<std::size_t>(n), 1); }
  void ReservedTexts(int n) {
    for (int i = 0; i < n; ++i) Text("1");
  }
};

// Reads as long as the bytes last; past the end every field keeps its value
// and the reading is marked short.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool endedEarly = false;
  bool allFinite = true;
  bool AtEnd() const { return at_ == bytes_.size(); }

  void Byte(std::uint8_t& value) {
    if (!Has(1)) return;
    value = bytes_[at_++];
  }
  void Boolean(bool& value) {
    // Seeded from the current value, so a short read leaves it unchanged; any nonzero byte reads
    // as true.
    std::uint8_t byte = value ? 1 : 0;
    Byte(byte);
    value = byte != 0;
  }
  void Float(float& value) {
    if (!Has(4)) return;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = (bits << 8) | bytes_[at_++];
    value = std::bit_cast<float>(bits);
    // The value is still stored so the walk goes on; the flag alone makes ReadSettingsFile refuse
    // the file.
    if (!std::isfinite(value)) allFinite = false;
  }
  void Text(std::string& text) {
    if (!Has(1)) return;
    const std::size_t n = bytes_[at_];
    // A length that runs past the end consumes nothing, not even the length byte.
    if (!Has(1 + n)) return;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_ + 1), n);
    at_ += 1 + n;
  }
  void Colour(std::uint32_t& colour) {
    if (!Has(3)) return;
    colour = (std::uint32_t{bytes_[at_]} << 16) | (std::uint32_t{bytes_[at_ + 1]} << 8) | bytes_[at_ + 2];
    at_ += 3;
  }
  template <std::size_t N>
  void Bytes(std::array<std::uint8_t, N>& values) {
    for (std::uint8_t& v : values) Byte(v);
  }
  void ReservedBooleans(int n) { Skip(static_cast<std::size_t>(n)); }
  void ReservedFloats(int n) {
    for (int i = 0; i < n; ++i) {
      float dropped = 0;
      Float(dropped);
    }
  }
  void ReservedBytes(int n) { Skip(static_cast<std::size_t>(n)); }
  void ReservedTexts(int n) {
    for (int i = 0; i < n; ++i) {
      std::string dropped;
      Text(dropped);
    }
  }

 private:
  bool Has(std::size_t n) {
    // Once set, the flag stays set: after one read falls short, every later read is refused too,
    // so the later fields keep their defaults.
    if (endedEarly || bytes_.size() - at_ < n) endedEarly = true;
    return !endedEarly;
  }
  void Skip(std::size_t n) {
    if (Has(n)) at_ += n;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The layout, field by field in file order; the writer and the reader both
// walk it, so they cannot disagree.
template <class Io, class Record>
void Walk(Io& io, Record& r) {
  io.Text(r.AspectText);
  io.Text(r.BorderText);
  io.Text(r.OrientationText);
  io.Float(r.Transparency);  // block offset 0
  io.Boolean(r.DataXYPoints);
  io.Boolean(r.GridLockStatus);
  io.Boolean(r.OnTop);
  io.Boolean(r.SpiralCustomArcs);
  io.Boolean(r.SpiralCustomFocal);
  io.Boolean(r.SpiralCustomRect);
  io.ReservedBooleans(kReservedBooleans);  // 10
  io.Float(r.Aspect);                      // 30
  io.Float(r.DataScaling);
  io.Float(r.Opacity);
  io.ReservedFloats(kReservedFloats);  // 42
  io.Colour(r.GridColor);              // 130
  io.Colour(r.GridColorHandle);
  io.Byte(r.Border);  // 136
  io.Bytes(r.DiagCust);
  io.Bytes(r.DiagonalStates);  // 151
  io.Bytes(r.GridCustom);      // 159
  io.Byte(r.GridHeight);       // 163
  io.Byte(r.GridWidth);
  io.Byte(r.GridXYOrigin);
  io.Byte(r.Orientation);
  io.Byte(r.OverlayHeight);
  io.Byte(r.OverlayWidth);
  io.Float(r.Top);  // 169
  io.Float(r.Left);
  io.Float(r.Height);
  io.Float(r.Width);
  io.Bytes(r.SpiralCust);            // 185
  io.Bytes(r.SpiralStates);          // 193
  io.Byte(r.LineCount);              // 198
  io.Colour(r.GridColorBG);          // 199
  io.ReservedBytes(kReservedBytes);  // 202
  io.ReservedTexts(kReservedTexts);  // 218
}

// Positions and sizes are used truncated toward zero.
bool TruncatesWithin(float value, float lowest, float highest) {
  // Example: a height of 0.9 truncates to 0 and fails a lowest of 1, while -32767.5 truncates to
  // -32767 and passes.
  const float whole = std::trunc(value);
  return whole >= lowest && whole <= highest;
}

}  // namespace

float SettingsFileSingle(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // NaN passes through and would be refused on reading as not finite. Infinities and larger values
  // clamp to the largest float, so 1e39 becomes about 3.4e38.
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

std::vector<std::uint8_t> WriteSettingsFile(const SettingsFileLayout& record) {
  Writer writer;
  Walk(writer, record);
  return std::move(writer.bytes);
}

SettingsFileReading ReadSettingsFile(std::span<const std::uint8_t> bytes) {
  SettingsFileLayout r;
  Reader reader(bytes);
  Walk(reader, r);
  // Checked in this order: a short file is reported as short, even though its later fields still
  // hold defaults that might fail the range checks.
  if (reader.endedEarly) return {std::nullopt, SettingsFileProblem::EndsEarly};
  if (!reader.AtEnd()) return {std::nullopt, SettingsFileProblem::TooLong};
  if (!reader.allFinite) return {std::nullopt, SettingsFileProblem::NotFinite};
  if (!TruncatesWithin(r.Height, 1, float{kLargestSide}) || !TruncatesWithin(r.Width, 1, float{kLargestSide}))
    return {std::nullopt, SettingsFileProblem::SizeOutOfRange};
  if (!TruncatesWithin(r.Top, -kFarthestPosition, kFarthestPosition) ||
      !TruncatesWithin(r.Left, -kFarthestPosition, kFarthestPosition))
    return {std::nullopt, SettingsFileProblem::PositionOutOfRange};
  // Every named aspect is the short side over the long one, and the aspect
  // dialog hands a taller ratio on as its inverse with the portrait
  // orientation; a negative or tiny factor may be typed, and the overlay
  // holds its grid to a pixel.
  if (r.Aspect > 1) return {std::nullopt, SettingsFileProblem::AspectOutOfRange};
  if (r.Orientation > 1) return {std::nullopt, SettingsFileProblem::OrientationOutOfRange};
  // Opacity and transparency out of range are held at their ends, not refused: an opacity of 1.5
  // reads as 1.
  r.Opacity = std::clamp(r.Opacity, 0.0f, 1.0f);
  r.Transparency = std::clamp(r.Transparency, 0.0f, 100.0f);
  return {r, SettingsFileProblem::None};
}
