/*
 * Keeps a shown image's rows as flat arrays: runs holds every row's runs end to end, and runStart
 * holds offsets, so row y's runs lie from runStart[y] up to runStart[y+1]. Rows adds colours with
 * colourStart, indexed the same way. Clear resets each offset array to a single zero, and EndRow
 * closes a row by recording where it ends. Append joins rows from another set by copying them and
 * shifting their offsets onto this set's ends.
 */
#include "platform/pixels/shownimage.h"

// The shown image's rows of runs, and of their colours: cleared, ended and
// put together from the parts composed apart and the rows kept.

void ShownImage::Spans::Clear() {
  runs.clear();
  // runStart always holds one offset more than there are rows, so an empty set is the single zero.
  runStart.assign(1, 0);
}

void ShownImage::Rows::Clear() {
  Spans::Clear();
  colours.clear();
  colourStart.assign(1, 0);
}

void ShownImage::Rows::EndRow() {
  Spans::EndRow();
  // The row just filled ends where the colours now end, and the next row starts there.
  colourStart.push_back(colours.size());
}

void ShownImage::Spans::Append(const Spans& more) {
  const std::size_t offset = runs.size();
  runs.insert(runs.end(), more.runs.begin(), more.runs.end());
  // The offsets in more start again at zero, so each is shifted by the runs already here. Its
  // first entry is skipped because this set's last offset already stands for it.
  for (auto start = more.runStart.begin() + 1; start != more.runStart.end(); ++start)
    runStart.push_back(offset + *start);
}

void ShownImage::Spans::Append(const Spans& more, int first, int last) {
  if (last <= first) return;
  // This copies rows first up to last, not including last. For example, with more's runStart
  // {0,2,5,6}, first 1, last 3 and 4 runs here, runs 2 to 5 are appended and the offsets 4+5-2=7
  // and 4+6-2=8 are pushed.
  const std::size_t from = more.runStart[static_cast<std::size_t>(first)];
  const std::size_t offset = runs.size();
  runs.insert(runs.end(), more.runs.begin() + static_cast<std::ptrdiff_t>(from),
              more.runs.begin() + static_cast<std::ptrdiff_t>(more.runStart[static_cast<std::size_t>(last)]));
  for (int y = first + 1; y <= last; ++y) runStart.push_back(offset + more.runStart[static_cast<std::size_t>(y)] - from);
}

void ShownImage::Rows::Append(const Rows& more, int first, int last) {
  if (last <= first) return;
  // Runs and colours are cut from the same rows, so both offset arrays stay one entry longer than
  // the rows.
  Spans::Append(more, first, last);
  const std::size_t from = more.colourStart[static_cast<std::size_t>(first)];
  const std::size_t offset = colours.size();
  colours.insert(colours.end(), more.colours.begin() + static_cast<std::ptrdiff_t>(from),
                 more.colours.begin() + static_cast<std::ptrdiff_t>(more.colourStart[static_cast<std::size_t>(last)]));
  for (int y = first + 1; y <= last; ++y)
    colourStart.push_back(offset + more.colourStart[static_cast<std::size_t>(y)] - from);
}

void ShownImage::Rows::Append(const Rows& more) {
  Spans::Append(more);
  const std::size_t offset = colours.size();
  colours.insert(colours.end(), more.colours.begin(), more.colours.end());
  for (auto start = more.colourStart.begin() + 1; start != more.colourStart.end(); ++start)
    colourStart.push_back(offset + *start);
}
