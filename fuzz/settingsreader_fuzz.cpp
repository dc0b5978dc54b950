// The settings reader on any bytes: it must never crash, and whatever it
// accepts must come back unchanged through the writer and the reader.

#include "app/settingsfilelayout.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SettingsFileReading reading = ReadSettingsFile(std::span(data, size));
  if (!reading.record) return 0;
  const SettingsFileReading again = ReadSettingsFile(WriteSettingsFile(*reading.record));
  if (!again.record || !(*again.record == *reading.record)) std::abort();
  return 0;
}
