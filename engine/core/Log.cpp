/*
 * Sends each message through Write(), which stores it in one process-wide list and, while echo is
 * on, prints it to stderr with a prefix for its level. The stored text has no prefix, so searches
 * see the bare message.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace engine {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  bool echo = true;
};

LogState& State() {
  // Built on first use, so code that logs during static initialization finds it ready.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& state = State();
  // The sink is bounded so an endless stream of warnings in a long run cannot eat the memory.
  constexpr size_t kMaxLines = 10000;
  // Dropping half at once keeps the costly shift rare: the write that finds 10000 lines leaves
  // 5001.
  if (state.lines.size() >= kMaxLines)
    state.lines.erase(state.lines.begin(), state.lines.begin() + kMaxLines / 2);
  state.lines.push_back({level, std::string(text)});
  if (state.echo) std::cerr << Prefix(level) << text << '\n';
}

// This is the live list, not a copy: a later write or Clear() can invalidate iterators and
// references into it.
const std::vector<LogLine>& Log::Lines() {
  return State().lines;
}

// Finds only lines still kept; the match is case-sensitive.
bool Log::Contains(std::string_view fragment) {
  for (const auto& line : State().lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::Clear() {
  State().lines.clear();
}
// Turning echo off stops the printing only; lines are still stored.
void Log::SetEcho(bool echo) {
  State().echo = echo;
}

}  // namespace engine
