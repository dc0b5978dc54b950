#pragma once
// A dialog as its design has it: title, fixed size, the title-bar boxes it
// has, and never a maximise box.

#include <QWidget>
#include <gtest/gtest.h>

inline void ExpectDesignedWindow(const QWidget* dialog, const char* title, int width, int height, bool closeBox,
                                 bool minimiseBox) {
  EXPECT_EQ(dialog->windowTitle(), title);
  EXPECT_EQ(dialog->size(), QSize(width, height));
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "resizable";
  const Qt::WindowFlags flags = dialog->windowFlags();
  EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
  EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), minimiseBox);
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}
