// soundgen: synthesizes every clip of the sound list into WAV files.
//
//   soundgen --list assets/sounds.txt --out build/assets/sounds [--stamp FILE] [--only NAME]
//
// Errors in the list name their line; nothing is written when any entry is broken.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "tools/soundgen/Song.h"
#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/SynthesisError.h"
#include "tools/soundgen/Synthesizer.h"
#include "tools/soundgen/WavWriter.h"

namespace {

// Only `list` and `out` are required. An empty `stamp` writes no stamp file, and an empty `only`
// selects all clips.
struct Options {
  std::filesystem::path list;
  std::filesystem::path out;
  std::filesystem::path stamp;
  std::string only;
};

// Reads the arguments as key and value pairs. Their order is free, and a key given twice keeps its
// last value.
bool ParseOptions(int argc, char** argv, Options& options) {
  std::map<std::string, std::string> values;
  for (int i = 1; i + 1 < argc; i += 2) values[argv[i]] = argv[i + 1];
  // The program name plus whole pairs makes argc odd, so an even count means a key without its
  // value.
  if (argc % 2 == 0 || !values.contains("--list") || !values.contains("--out")) return false;
  for (const auto& [key, value] : values) {
    if (key == "--list")
      options.list = value;
    else if (key == "--out")
      options.out = value;
    else if (key == "--stamp")
      options.stamp = value;
    else if (key == "--only")
      options.only = value;
    else
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: soundgen --list FILE --out DIR [--stamp FILE] [--only NAME]\n";
    return 2;
  }
  std::ifstream file(options.list);
  if (!file) {
    std::cerr << "soundgen: cannot read " << options.list << "\n";
    return 1;
  }
  std::stringstream text;
  text << file.rdbuf();
  const soundgen::SoundListParse parsed = soundgen::ParseSoundList(text.str(), options.list.string());
  for (const std::string& error : parsed.errors) std::cerr << "soundgen: " << error << "\n";
  // All parse errors are printed before stopping, so one run shows every broken line.
  if (!parsed.errors.empty()) return 1;

  // Encoded clips wait here by file name until all have succeeded, which keeps a broken entry from
  // leaving a half-updated folder.
  std::map<std::string, std::vector<std::uint8_t>> files;
  bool failed = false;
  for (const auto& [name, song] : parsed.list.songs) {
    try {
      // The result is dropped; building the song is the check. It also catches a bad song that no
      // layer uses.
      soundgen::Song::FromEntry(song);
    } catch (const soundgen::SynthesisError& error) {
      std::cerr << "soundgen: " << error.what() << "\n";
      failed = true;
    }
  }
  for (const soundgen::SoundEntry& entry : parsed.list.clips) {
    if (!options.only.empty() && entry.name != options.only) continue;
    try {
      files[entry.name + ".wav"] = soundgen::EncodeWav(soundgen::Synthesize(entry, parsed.list));
    } catch (const soundgen::SynthesisError& error) {
      std::cerr << "soundgen: " << error.what() << "\n";
      // Carries on with the next entry so that one run reports every failing clip.
      failed = true;
    }
  }
  if (failed) return 1;

  std::error_code error;
  // A failure here is not reported itself; it shows up when the first clip cannot be written.
  std::filesystem::create_directories(options.out, error);
  // Removes WAV files whose clip has left the list. With --only, `files` holds at most the chosen
  // clip, so this step would delete the others.
  if (options.only.empty()) {
    for (const auto& item : std::filesystem::directory_iterator(options.out, error)) {
      const std::string name = item.path().filename().string();
      if (item.path().extension() == ".wav" && !files.contains(name))
        std::filesystem::remove(item.path(), error);
    }
  }
  for (const auto& [name, bytes] : files) {
    if (!soundgen::WriteWavIfChanged(options.out / name, bytes)) {
      std::cerr << "soundgen: cannot write " << (options.out / name) << "\n";
      return 1;
    }
  }
  // Comes after all the writes, so a run that failed to write a clip leaves the stamp untouched.
  if (!options.stamp.empty()) std::ofstream(options.stamp) << files.size() << " clips\n";
  std::cout << "soundgen: " << files.size() << " clips in " << options.out.string() << "\n";
  return 0;
}
