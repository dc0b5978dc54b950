#pragma once
// Waiting for a state a test needs: as long as it takes, up to a limit far
// beyond what a crowded machine takes to get there.

#include <QApplication>
#include <QTest>
#include <QWidget>

inline constexpr int kWaitLimitMs = 20000;

// Whether the window becomes the active one, that keys go to, in time.
inline bool BecomesActive(const QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, kWaitLimitMs);
}
