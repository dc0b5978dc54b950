#pragma once
// Value holders that stand in for controls kept out of sight: a write stores
// the new value and then runs the change handler at once, inside the write.

#include <QString>
#include <functional>

class HiddenText {
 public:
  explicit HiddenText(QString initial) : text_(std::move(initial)) {}

  const QString& Text() const { return text_; }
  void SetText(const QString& text) {
    const QString before = text_;
    text_ = text;
    if (TextChanged && (!RunsHandler || RunsHandler(before))) TextChanged();
  }
  // Stores a text that shows a value already applied; runs no handler.
  void Store(const QString& text) { text_ = text; }

  std::function<void()> TextChanged;
  // When set, decides from the text before the write whether the handler
  // runs; without it every write runs the handler.
  std::function<bool(const QString& before)> RunsHandler;

 private:
  QString text_;
};

class HiddenValue {
 public:
  explicit HiddenValue(int initial) : value_(initial) {}

  int Value() const { return value_; }
  void SetValue(int value) {
    value_ = value;
    if (ValueChanged) ValueChanged();
  }

  std::function<void()> ValueChanged;

 private:
  int value_;
};
