/*
 * Maps a typeface to a file name and a face index, then tries that name in the folders in order
 * until one holds a regular file. The folder list is fixed at construction, so a later change of
 * the environment variable has no effect on an existing locator.
 */
#include "engine/backend/sdl/FontLocator.h"

#include <cstdlib>
#include <system_error>

namespace engine::sdl {

FontLocator::FontLocator(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

std::vector<std::filesystem::path> FontLocator::DefaultFolders() {
  std::vector<std::filesystem::path> folders;
  // An empty variable counts as unset; otherwise its folder goes in first and so wins over the
  // system ones.
  if (const char* own = std::getenv("HALVANE_FONT_DIR"); own != nullptr && *own != '\0')
    folders.emplace_back(own);
  folders.emplace_back("/usr/share/fonts/truetype/noto");
  folders.emplace_back("/usr/share/fonts/opentype/noto");
  folders.emplace_back("/usr/local/share/fonts");
  return folders;
}

std::string FontLocator::FileName(Typeface typeface) {
  switch (typeface) {
    case Typeface::Sans:
      return "NotoSans-Regular.ttf";
    case Typeface::SansBold:
      return "NotoSans-Bold.ttf";
    // The three CJK typefaces share one collection file; FaceIndex tells them apart.
    case Typeface::CjkJapanese:
    case Typeface::CjkChinese:
    case Typeface::CjkKorean:
      return "NotoSansCJK-Regular.ttc";
  }
  return "NotoSans-Regular.ttf";
}

std::string FontLocator::PackageName(Typeface typeface) {
  return typeface == Typeface::Sans || typeface == Typeface::SansBold ? "fonts-noto-core" : "fonts-noto-cjk";
}

namespace {

// The order of the faces in Noto Sans CJK's collection: JP, KR, SC, TC, HK.
int FaceIndex(Typeface typeface) {
  switch (typeface) {
    case Typeface::CjkKorean:
      return 1;
    case Typeface::CjkChinese:
      return 2;
    // The Japanese face comes first in the collection, and the plain .ttf files are opened at face
    // 0 too.
    default:
      return 0;
  }
}

}  // namespace

FontFile FontLocator::Find(Typeface typeface) const {
  const std::string name = FileName(typeface);
  for (const auto& folder : folders_) {
    std::error_code error;
    auto candidate = folder / name;
    // With the error_code overload a folder that is absent or unreadable counts as a miss instead
    // of throwing, so the search goes on.
    if (std::filesystem::is_regular_file(candidate, error)) return {candidate, FaceIndex(typeface)};
  }
  std::string searched;
  for (const auto& folder : folders_) searched += (searched.empty() ? "" : ", ") + folder.string();
  throw FontMissingError("font " + name + " not found (looked in " + searched +
                         "); install the Debian package " + PackageName(typeface) +
                         " or point HALVANE_FONT_DIR at a folder holding it");
}

}  // namespace engine::sdl
