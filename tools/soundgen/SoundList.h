#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

// One line of the sound list: "<name> <recipe> key=value ...".
struct SoundEntry {
  std::string name;
  std::string recipe;
  std::map<std::string, std::string> params;
  std::string where;  // "file:line", for messages
};

struct SoundList {
  std::vector<SoundEntry> clips;            // every entry that becomes a clip, in file order
  std::map<std::string, SoundEntry> songs;  // "song" entries: the shared settings of music layers
};

struct SoundListParse {
  SoundList list;
  std::vector<std::string> errors;
};

// Reads the sound list; malformed lines, unknown recipes, duplicate names and layers of an unknown song
// are reported in `errors` (one message per problem, naming its line).
SoundListParse ParseSoundList(std::string_view text, std::string_view fileLabel);

bool IsWellFormedClipName(std::string_view name);

}  // namespace soundgen
