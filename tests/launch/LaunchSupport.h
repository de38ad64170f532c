#pragma once

// Starts the real `halvane` for a few frames with SDL's dummy video and audio drivers.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

struct LaunchOutcome {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

// `environment`: more NAME=value words for env(1), e.g. another assets folder.
inline LaunchOutcome LaunchGame(const std::filesystem::path& dataFolder,
                                const std::string& environment = {}) {
  const std::string command = "env -u HALVANE_SAVE_SECRET SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                              environment + " '" + std::string(HALVANE_APP) + "' --frames 5 --data-dir '" +
                              dataFolder.string() + "' 2>&1";
  LaunchOutcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
  const int status = ::pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// The names of everything under `folder`, relative to it.
inline std::set<std::string> FilesUnder(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  return names;
}
