#pragma once
// Environment variables set for a test and put back as they were after it.

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

class ScopedEnvironment {
 public:
  // Each name with its value, or nullptr to unset it.
  ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
      if (value)
        qputenv(name, value);
      else
        qunsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        qputenv(it->first, *it->second);
      else
        qunsetenv(it->first);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};
