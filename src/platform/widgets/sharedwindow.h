#pragma once
// One shared instance per window class, reached through its accessor:
// Instance() builds the window on the first reference, runs its opening
// (Event_Open) and shows it when its design is visible (kVisibleByDesign);
// a window that closes is destroyed, and the next reference builds a fresh
// one. Exists() and IsVisible() answer without building.
//
//   class CustomBorderWindow : public SharedWindow<CustomBorderWindow, QWidget> { ... };
//
// A window may define bool CancelClose() (true keeps it open) and
// Event_Close() (its closing), which run when it is asked to close.

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

template <class Self, class Base = QWidget>
class SharedWindow : public Base {
 public:
  using Base::Base;

  static Self* Instance() {
    if (!instance_) Build(true);
    return instance_;
  }

  // A reference that only hides: a window not built yet is built, with its
  // opening, but not shown, so a window designed visible does not flash up.
  static void Hide() {
    if (instance_)
      instance_->hide();
    else
      Build(false);
  }

  static bool Exists() { return !instance_.isNull(); }

  // Whether the window is on screen; never builds it, so a window the user
  // closed is simply not visible and does not come back by being asked.
  static bool IsVisible() { return instance_ && instance_->isVisible(); }

 protected:
  void closeEvent(QCloseEvent* event) final {
    Self* self = static_cast<Self*>(this);
    if constexpr (requires(Self& s) { s.CancelClose(); }) {
      if (self->CancelClose()) {
        event->ignore();
        return;
      }
    }
    if constexpr (requires(Self& s) { s.Event_Close(); }) self->Event_Close();
    event->accept();
    // Forget it now, not when Qt deletes it later: the next reference must
    // already build a fresh window.
    if (instance_ == self) instance_ = nullptr;
  }

 private:
  static void Build(bool showByDesign) {
    Self* window = new Self();
    window->setAttribute(Qt::WA_DeleteOnClose);
    instance_ = window;
    if constexpr (requires(Self& s) { s.Event_Open(); }) window->Event_Open();
    if constexpr (requires { Self::kVisibleByDesign; }) {
      if (showByDesign && Self::kVisibleByDesign && instance_ == window) window->show();
    }
  }

  static inline QPointer<Self> instance_;
};
