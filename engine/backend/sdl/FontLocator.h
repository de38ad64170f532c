#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::sdl {

// The typefaces the game's text is drawn with.
enum class Typeface {
  Sans,         // Noto Sans: Latin (with Latin Extended for Polish and Turkish) and Cyrillic
  SansBold,     // Noto Sans Bold
  CjkJapanese,  // Noto Sans CJK, the Japanese face (also serves Chinese labels, as the game pairs them)
  CjkChinese,   // Noto Sans CJK, Simplified Chinese face
  CjkKorean,    // Noto Sans CJK, Korean face
};

// A font file and the face inside it (font collections hold several).
struct FontFile {
  std::filesystem::path path;
  int faceIndex = 0;
};

class FontMissingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Finds the font files by path in a list of folders. Debian's fonts-noto-core and fonts-noto-cjk put them in
// /usr/share/fonts/{truetype,opentype}/noto; HALVANE_FONT_DIR, when set, is searched first.
class FontLocator {
 public:
  explicit FontLocator(std::vector<std::filesystem::path> folders = DefaultFolders());

  static std::vector<std::filesystem::path> DefaultFolders();
  // The file name of a typeface and the Debian package that installs it.
  static std::string FileName(Typeface typeface);
  static std::string PackageName(Typeface typeface);

  // Throws FontMissingError naming the file, the folders searched and the package to install.
  FontFile Find(Typeface typeface) const;
  const std::vector<std::filesystem::path>& folders() const { return folders_; }

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace engine::sdl
