/*
 * Turns the text of a sound list into entries, collecting messages instead of stopping at the
 * first problem. A line must pass the name, recipe, field and duplicate checks in turn, or it is
 * dropped. Layers are matched to songs only after the last line, so a layer may stand above its
 * song. A layer that fails this match stays in the clips, so an empty `errors` is what tells a
 * caller that the list is sound.
 */
#include "tools/soundgen/SoundList.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "tools/soundgen/Recipes.h"

namespace soundgen {

namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// Letters only: a field such as "fade2=1" or "fade_in=1" is refused.
bool IsWellFormedKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalpha(c); });
}

std::string_view Trimmed(std::string_view text) {
  // Dropping '\r' lets files with Windows line ends parse the same way.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool IsWellFormedClipName(std::string_view name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

SoundListParse ParseSoundList(std::string_view text, std::string_view fileLabel) {
  SoundListParse result;
  std::map<std::string, std::string> seen;  // lowered name -> where first listed
  std::size_t lineNumber = 0;
  std::size_t position = 0;
  while (position <= text.size()) {
    // Without a further newline, find gives npos and min turns it into the text's end; position
    // then passes the size and the loop stops. Text ending in a newline yields one last empty
    // line, which is skipped.
    const auto end = std::min(text.find('\n', position), text.size());
    const std::string_view line = Trimmed(text.substr(position, end - position));
    position = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;

    const std::string where = std::string(fileLabel) + ":" + std::to_string(lineNumber);
    // Fields split at whitespace, so a value cannot contain spaces.
    std::istringstream fields{std::string(line)};
    SoundEntry entry;
    entry.where = where;
    if (!(fields >> entry.name >> entry.recipe)) {
      result.errors.push_back(where +
                              ": expected \"<clip name> <recipe> key=value ...\": " + std::string(line));
      continue;
    }
    if (!IsWellFormedClipName(entry.name)) {
      result.errors.push_back(where + ": malformed name '" + entry.name + "' (letters, digits and '_')");
      continue;
    }
    if (FindRecipe(entry.recipe) == nullptr) {
      result.errors.push_back(where + ": unknown recipe '" + entry.recipe + "' (known: " + RecipeNames() +
                              ")");
      continue;
    }
    // The flag lets the loop report each bad field of the line before the entry is dropped.
    bool fieldsOk = true;
    for (std::string field; fields >> field;) {
      const auto equals = field.find('=');
      const std::string key = field.substr(0, equals);
      // Only the first '=' separates, so "a=b=c" has the value "b=c", while "pitch=" fails for
      // lack of a value.
      if (equals == std::string::npos || equals + 1 == field.size() || !IsWellFormedKey(key)) {
        result.errors.push_back(where + ": expected key=value, found '" + field + "'");
        fieldsOk = false;
      } else if (!entry.params.emplace(key, field.substr(equals + 1)).second) {
        result.errors.push_back(where + ": '" + key + "' is given twice");
        fieldsOk = false;
      }
    }
    if (!fieldsOk) continue;
    // A name is claimed only once its line has passed the checks above, so a rejected line does
    // not block a later one. Lowering makes "Coin" and "coin" clash, and songs and clips share one
    // set of names.
    const auto [first, inserted] = seen.emplace(Lowered(entry.name), where);
    if (!inserted) {
      result.errors.push_back(where + ": '" + entry.name + "' is already listed at " + first->second);
      continue;
    }
    if (entry.recipe == "song") {
      result.list.songs.emplace(entry.name, std::move(entry));
    } else {
      result.list.clips.push_back(std::move(entry));
    }
  }
  for (const SoundEntry& clip : result.list.clips) {
    const auto song = clip.params.find("song");
    // Songs are looked up by exact spelling here, although duplicate names are compared without
    // regard to case.
    if (clip.recipe == "layer" && (song == clip.params.end() || !result.list.songs.contains(song->second))) {
      const std::string named = song == clip.params.end() ? "no song" : "unknown song '" + song->second + "'";
      result.errors.push_back(clip.where + ": music layer '" + clip.name + "' names " + named);
    }
  }
  return result;
}

}  // namespace soundgen
