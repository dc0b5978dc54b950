#pragma once
// The diagonals and spirals dialogs stand in columns: an icon button that
// steps the column through its selections, over two check boxes that mirror
// one flag each.

#include "dialogs/selection/flagbox.h"
#include "platform/pixels/picture.h"

#include <QString>
#include <array>
#include <cstddef>
#include <functional>

class QToolButton;

template <class Window>
struct ButtonColumn {
  ControlModule::Integer* state;
  ControlModule::Integer* upperFlag;
  ControlModule::Integer* lowerFlag;
  QToolButton* Window::*button;
  QCheckBox* Window::*upperBox;
  QCheckBox* Window::*lowerBox;
  PicturePtr (*icon)();
  const char* tooltip;
  int left;
};

// Where the parts of every column stand: the buttons' top, the tops of the
// two rows of boxes, and how far right of its button a column's boxes stand.
struct ColumnRows {
  int buttonTop, upperTop, lowerTop, boxIndent;
};

// Builds the buttons, then the upper boxes, then the lower ones, so that the
// keyboard focus goes along each row in turn. A button runs its column's
// action with the column's index; a box writes its own flag.
template <class Window, std::size_t N>
void BuildButtonColumns(Window& window, const ButtonColumn<Window> (&columns)[N], const ColumnRows& rows,
                        const std::function<void(int column)>& action) {
  for (std::size_t i = 0; i < N; ++i) {
    const ButtonColumn<Window>& c = columns[i];
    window.*c.button = window.AddIconButton(c.icon(), c.left, rows.buttonTop, QString::fromLatin1(c.tooltip),
                                            [action, i] { action(static_cast<int>(i)); });
  }
  for (bool upper : {true, false}) {
    for (const ButtonColumn<Window>& c : columns) {
      QCheckBox*& box = window.*(upper ? c.upperBox : c.lowerBox);
      ControlModule::Integer* flag = upper ? c.upperFlag : c.lowerFlag;
      box = window.AddCheckBox(QString(), c.left + rows.boxIndent, upper ? rows.upperTop : rows.lowerTop, 20, 20,
                               false, [&box, flag] { FlagFromBox(box, *flag); });
    }
  }
}

// The columns' flags and boxes, column by column, the upper one first.
template <class Window, std::size_t N>
std::array<FlagBox, 2 * N> ColumnFlagBoxes(const Window& window, const ButtonColumn<Window> (&columns)[N]) {
  std::array<FlagBox, 2 * N> boxes{};
  for (std::size_t i = 0; i < N; ++i) {
    boxes[2 * i] = {columns[i].upperFlag, window.*columns[i].upperBox};
    boxes[2 * i + 1] = {columns[i].lowerFlag, window.*columns[i].lowerBox};
  }
  return boxes;
}
