#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Plain log lines, echoed to stderr and kept in a sink that tests read. Process-wide.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static const std::vector<LogLine>& Lines();
  static bool Contains(std::string_view fragment);
  static void Clear();
  // Echo to stderr is on by default; tests may turn it off to keep their output readable.
  static void SetEcho(bool echo);
};

}  // namespace engine
