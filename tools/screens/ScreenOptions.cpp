/*
 * Reads the command line into a ScreenOptions and writes the help text. The parse is one pass over
 * the arguments, and the first bad one ends it with a message beside the options read so far. An
 * empty message is the only sign of success, so a caller looks at it before using the options. An
 * option that isn't given keeps its default from the struct, and one given twice keeps its last
 * value. The known screen names come from the caller and serve the check of --screens, its error
 * message and the help text alike.
 */
#include "ScreenOptions.h"

#include <algorithm>
#include <optional>

#include "engine/l10n/GameLanguages.h"
#include "engine/platform/CommandLine.h"

namespace {

// Empty items are dropped: "menu,,settings," gives "menu" and "settings", and a text of commas
// alone gives an empty list. Spaces are not trimmed, so one typed after a comma stays part of the
// name.
std::vector<std::string> CommaList(std::string_view text) {
  std::vector<std::string> items;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    if (!item.empty()) items.emplace_back(item);
    // The last item has no comma after it. Going on would compute npos + 1, which wraps to 0, so
    // nothing would be removed and the loop would never end.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return items;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace

ParsedScreenOptions ParseScreenOptions(std::span<const std::string_view> arguments,
                                       const std::vector<std::string>& knownScreens) {
  ParsedScreenOptions parsed;
  // Refers into `parsed`, so the final return carries what the loop set; the error returns copy
  // it.
  ScreenOptions& options = parsed.options;
  engine::CommandLine line(arguments);
  while (line.Next()) {
    const std::string_view argument = line.Option();
    // Reading goes on after a help request, so a bad option later on the line still yields an
    // error.
    if (line.IsHelp()) {
      options.help = true;
    } else if (argument == "--list") {
      options.list = true;
    } else if (argument == "--size") {
      const auto size = line.Value();
      if (!size) return {options, "--size needs WIDTHxHEIGHT"};
      // For "1280x720" the x is at 4, which splits the text into "1280" and "720". Without an x
      // both numbers stay empty and end in the error below.
      const size_t x = size->find('x');
      const auto width =
          x == std::string_view::npos ? std::nullopt : engine::PositiveWholeNumber(size->substr(0, x));
      const auto height =
          x == std::string_view::npos ? std::nullopt : engine::PositiveWholeNumber(size->substr(x + 1));
      if (!width || !height)
        return {options, "--size needs WIDTHxHEIGHT, not \"" + std::string(*size) + "\""};
      options.width = *width;
      options.height = *height;
    } else if (argument == "--language") {
      const auto language = line.Value();
      if (!language) return {options, "--language needs a language name"};
      if (!engine::GameLanguageIndex(*language)) {
        std::string names;
        for (const std::string_view name : engine::kGameLanguages) names += " " + std::string(name);
        return {options, "unknown language \"" + std::string(*language) + "\"; the languages are:" + names};
      }
      options.language = std::string(*language);
    } else if (argument == "--seed") {
      const auto seed = line.Value();
      // A missing value and an unusable one both become an empty number, so they share one
      // message.
      const auto number = seed ? engine::PositiveWholeNumber(*seed) : std::nullopt;
      if (!number) return {options, "--seed needs a whole number above 0"};
      options.seed = static_cast<uint32_t>(*number);
    } else if (argument == "--out") {
      const auto folder = line.Value();
      if (!folder) return {options, "--out needs a folder"};
      options.out = std::filesystem::path(*folder);
    } else if (argument == "--screens") {
      const auto list = line.Value();
      if (!list) return {options, "--screens needs a comma-separated list of screens"};
      options.screens = CommaList(*list);
      // Checked while parsing, so a misspelt name is refused before main opens a window. The typed
      // order has no effect on rendering, which walks AllScreens.
      for (const std::string& screen : options.screens) {
        if (std::find(knownScreens.begin(), knownScreens.end(), screen) == knownScreens.end())
          return {options, "unknown screen \"" + screen + "\"; the screens are: " + Joined(knownScreens)};
      }
    } else {
      return {options, "unknown option \"" + std::string(argument) + "\""};
    }
  }
  return parsed;
}

// The defaults named here are plain text, so a changed default in ScreenOptions has to be changed
// here too.
std::string ScreenUsageText(const std::vector<std::string>& knownScreens) {
  return "Usage: halvane_screens [options]\n"
         "\n"
         "Renders screens and windows of the game in the real window and saves each as\n"
         "<out>/<size>/<language>/<screen>.png.\n"
         "\n"
         "  --size WxH         window size (default 1920x1080; 1280x720 is the other checked size)\n"
         "  --language NAME    language of the texts (default English)\n"
         "  --out DIR          output folder (default ./screens)\n"
         "  --screens A,B,...  the screens to render (default all)\n"
         "  --seed N           seed of the runs' cards, dice and maps (default 20261230)\n"
         "  --list             print the screen names and exit\n"
         "  --help             show this help\n"
         "\n"
         "Screens: " +
         Joined(knownScreens) + "\n";
}
