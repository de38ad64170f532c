#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace engine {

// Finds resources by folder and name inside the asset folder. Every folder and name is checked to be plain
// (IsPlainResourceFolder, IsPlainResourceName) before any file is touched, so a name read from a save file
// can never reach outside its folder. The backend and the game both load through it.
class ResourceLocator : public Service {
 public:
  explicit ResourceLocator(World&) {}

  static ResourceLocator& Of(World& world) { return world.GetService<ResourceLocator>(); }

  // The asset folder; empty (the start) means only registered resources exist.
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }

  // root/folder/name + the first extension whose file exists. Nothing for a refused folder or name (logged)
  // or when no file exists.
  std::optional<std::filesystem::path> Locate(std::string_view folder, std::string_view name,
                                              std::span<const std::string> extensions) const;
  // The names (without extension) of the files of a folder that end in `extension`, sorted by name.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  // Extensions tried for sprites, in order: ".png", ".svg".
  void SetSpriteExtensions(std::vector<std::string> extensions) { spriteExtensions_ = std::move(extensions); }
  // The backend's maker of a sprite for a found file (it measures the picture). Without one a found file
  // gives a sprite of world size 1×1 with unknown pixel size.
  void SetSpriteLoader(
      std::function<SpritePtr(const std::filesystem::path& file, const std::string& name)> loader) {
    spriteLoader_ = std::move(loader);
  }
  // A sprite that exists without a file (tests, pictures the backend generates). A refused name is logged.
  void RegisterSprite(std::string_view folder, SpritePtr sprite);

  // The sprite `name` of `folder`: a registered one, else one found on disk (the same sprite each time).
  // Null, with a log line, for a refused name or a sprite that does not exist.
  SpritePtr LoadSprite(std::string_view folder, std::string_view name);

 private:
  bool Check(std::string_view folder, std::string_view name) const;

  std::filesystem::path root_;
  std::vector<std::string> spriteExtensions_{".png", ".svg"};
  std::function<SpritePtr(const std::filesystem::path&, const std::string&)> spriteLoader_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;  // by "folder/name"
};

}  // namespace engine
