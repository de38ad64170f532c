#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/sdl/AtlasPages.h"
#include "engine/backend/sdl/Handles.h"
#include "engine/backend/sdl/UvRect.h"

namespace engine::sdl {

// Sprites by name ("Cards/Hearts" is <folder>/Cards/Hearts.svg or .png), looked up in a list of folders.
// An SVG is rasterized with SDL2_image at the size it is drawn (rounded up to a few steps, so a scale tween
// does not rasterize every frame) and filled white, so each use tints it with its own colour. Rasters up to
// 256 pixels share atlas pages, so a screen of small pictures goes to SDL in a few calls.
class SpriteCache {
 public:
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    UvRect region;  // where the picture lies in the texture
  };

  SpriteCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> folders);

  // The texture for drawing `name` at about width x height pixels; none (logged once per name) when no folder
  // has the sprite or it does not load.
  std::optional<Raster> Get(std::string_view name, float pixelWidth, float pixelHeight);
  // The same for a sprite file found elsewhere (the resource locator's).
  std::optional<Raster> GetFile(const std::filesystem::path& file, float pixelWidth, float pixelHeight);
  // The picture's own size in pixels (an SVG's view box); none when the file does not read.
  std::optional<std::pair<int, int>> NativeSize(const std::filesystem::path& file);
  bool Exists(std::string_view name);
  // The aspect of the sprite's own picture (width / height); 1 when it is unknown.
  float Aspect(std::string_view name);

  // The raster size for a drawn size: the next of 16, 24, 32, 48, 64, ... up to 2048.
  static int StepSize(float pixels);

  // Frees the rasters least recently used beyond the memory budget; call once a frame.
  void EndFrame();
  size_t rasterCount() const { return rasters_.size(); }
  int rasterizeCount() const { return rasterizations_; }

  void AddFolder(std::filesystem::path folder) { folders_.push_back(std::move(folder)); }
  const std::vector<std::filesystem::path>& folders() const { return folders_; }

  static constexpr size_t kBudgetBytes = 192u << 20;  // for rasters with a texture of their own
  static constexpr int kAtlasLargest = 256;
  static constexpr int kAtlasPageSize = 2048;
  static constexpr int kAtlasPages = 4;

 private:
  struct Source {
    std::filesystem::path path;
    bool svg = false;
    std::string svgText;  // the file, read once
    float aspect = 1;
    int nativeWidth = 0;
    int nativeHeight = 0;
  };
  struct Entry {
    TexturePtr own;  // a raster too large for the atlas
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};  // in the texture
    long long lastFrame = 0;
    bool inAtlas() const { return !own; }
  };

  const Source* FindSource(std::string_view name);
  const Source* FileSource(const std::filesystem::path& file);
  std::optional<Source> ReadSource(const std::filesystem::path& path) const;
  std::optional<Raster> RasterFor(const std::string& key, const Source* source, float pixelWidth,
                                  float pixelHeight);
  std::optional<Entry> Rasterize(const Source& source, int step);

  Raster RasterOf(const Entry& entry) const;

  SDL_Renderer* renderer_;
  AtlasPages atlas_;
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::optional<Source>, std::less<>> sources_;
  std::map<std::pair<std::string, int>, Entry> rasters_;
  std::set<std::string, std::less<>> reportedMissing_;
  long long frame_ = 0;
  int rasterizations_ = 0;
};

}  // namespace engine::sdl
