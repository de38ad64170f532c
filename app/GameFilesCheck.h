#pragma once

#include <filesystem>
#include <stdexcept>

// A game file that the start refuses; the message is "<file>: <place>: <what>".
class GameFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads every data file of the game's assets folder through its loader, and every text sheet of its
// localization folder, once, before the first scene: a damaged install stops the start with the first
// fault found instead of failing later, in the middle of a run. Throws GameFileError; reads nothing else
// and writes nothing.
void CheckGameFiles(const std::filesystem::path& assets);
