/*
 * Turns sprite names and files into textures through two caches. sources_ remembers what was found
 * on disk, misses included, and rasters_ holds the textures made from it, keyed by source key and
 * size step. Get and GetFile find a source and pass it to RasterFor, which reuses a raster or has
 * Rasterize make one, in an atlas page or in a texture of its own. Each use stamps the raster with
 * the current frame, and EndFrame relies on those stamps to choose what to free. A returned Raster
 * does not own its texture, so ask again each frame instead of keeping it.
 */
#include "engine/backend/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/backend/sdl/SdlError.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// Must stay in ascending order: StepSize takes the first step that is large enough and treats the
// last as the cap.
constexpr std::array<int, 15> kSteps = {16,  24,  32,  48,  64,   96,   128, 192,
                                        256, 384, 512, 768, 1024, 1536, 2048};

// Sprite names are relative paths inside the sprite folders; anything that could leave them is refused.
bool IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  if (name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes name.size() so that the empty part after a trailing slash is seen too:
  // "Cards/" is refused, as is "Cards//Hearts".
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// The value of `attribute="..."` in the svg element, as a number; 0 when absent.
float SvgAttribute(std::string_view svg, std::string_view attribute, int index = 0) {
  const size_t element = svg.find("<svg");
  if (element == std::string_view::npos) return 0;
  const size_t elementEnd = svg.find('>', element);
  std::string_view head =
      svg.substr(element, elementEnd == std::string_view::npos ? svg.size() : elementEnd - element);
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string pattern = " " + std::string(attribute) + "=\"";
  const size_t at = head.find(pattern);
  if (at == std::string_view::npos) return 0;
  std::istringstream values(std::string(
      head.substr(at + pattern.size(), head.find('"', at + pattern.size()) - (at + pattern.size()))));
  float value = 0;
  // Reads up to the number at `index`, allowing a comma after each: in viewBox="0 0 24 12" index 2
  // gives 24 and index 3 gives 12. A list that is too short gives 0.
  for (int i = 0; i <= index; ++i) {
    if (!(values >> value)) return 0;
    if (values.peek() == ',') values.get();
  }
  return value;
}

float SvgAspect(std::string_view svg) {
  const float viewWidth = SvgAttribute(svg, "viewBox", 2), viewHeight = SvgAttribute(svg, "viewBox", 3);
  // The view box takes precedence over width and height; "0 0 24 12" gives 2. Zero stands for a
  // missing value, so it also guards the division.
  if (viewWidth > 0 && viewHeight > 0) return viewWidth / viewHeight;
  const float width = SvgAttribute(svg, "width"), height = SvgAttribute(svg, "height");
  if (width > 0 && height > 0) return width / height;
  return 1;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> folders)
    : renderer_(renderer), atlas_(renderer, kAtlasPageSize, kAtlasPages, 2), folders_(std::move(folders)) {}

int SpriteCache::StepSize(float pixels) {
  for (int step : kSteps) {
    // 50 pixels give 64, exactly 48 stay at 48, and 3000 fall through to 2048.
    if (pixels <= static_cast<float>(step)) return step;
  }
  return kSteps.back();
}

std::optional<SpriteCache::Source> SpriteCache::ReadSource(const std::filesystem::path& path) const {
  std::error_code error;
  // With the error_code overload an unreadable path counts as missing instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  Source source;
  source.path = path;
  source.svg = path.extension() == ".svg";
  if (source.svg) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    source.svgText = text.str();
    source.aspect = SvgAspect(source.svgText);
  }
  return source;
}

const SpriteCache::Source* SpriteCache::FindSource(std::string_view name) {
  auto found = sources_.find(name);
  // An entry without a value is a remembered miss, so a folder added later is not searched for a
  // name that already failed.
  if (found != sources_.end()) return found->second ? &*found->second : nullptr;
  std::optional<Source> source;
  if (IsSafeName(name)) {
    // Folder order outranks the extension: a .png in the first folder wins over an .svg in the
    // second.
    for (const auto& folder : folders_) {
      for (const char* extension : {".svg", ".png"}) {
        source = ReadSource(folder / (std::string(name) + extension));
        if (source) break;
      }
      if (source) break;
    }
  }
  if (!source && reportedMissing_.insert(std::string(name)).second) {
    std::string searched;
    for (const auto& folder : folders_) searched += (searched.empty() ? "" : ", ") + folder.string();
    Log::Warning(IsSafeName(name)
                     ? "sdl: sprite \"" + std::string(name) + "\" not found (looked in " + searched + ")"
                     : "sdl: refused the sprite name \"" + std::string(name) + "\"");
  }
  auto inserted = sources_.emplace(std::string(name), std::move(source)).first;
  // Map nodes do not move when others are inserted, so the pointer stays good while more sources
  // are added.
  return inserted->second ? &*inserted->second : nullptr;
}

const SpriteCache::Source* SpriteCache::FileSource(const std::filesystem::path& file) {
  // GetFile builds the same key, and RasterFor uses it to reach back into sources_, so the two
  // spellings must match.
  const std::string key = "file:" + file.string();
  auto found = sources_.find(key);
  if (found != sources_.end()) return found->second ? &*found->second : nullptr;
  std::optional<Source> source = ReadSource(file);
  if (!source && reportedMissing_.insert(key).second)
    Log::Warning("sdl: sprite file " + file.string() + " missing");
  auto inserted = sources_.emplace(key, std::move(source)).first;
  return inserted->second ? &*inserted->second : nullptr;
}

bool SpriteCache::Exists(std::string_view name) {
  return FindSource(name) != nullptr;
}

float SpriteCache::Aspect(std::string_view name) {
  const Source* source = FindSource(name);
  if (source == nullptr) return 1;
  // RasterFor fills in the native size when a PNG is first rasterized; until then the default
  // aspect of 1 is returned.
  if (!source->svg && source->nativeHeight > 0)
    return static_cast<float>(source->nativeWidth) / source->nativeHeight;
  return source->aspect;
}

std::optional<SpriteCache::Entry> SpriteCache::Rasterize(const Source& source, int step) {
  SurfacePtr loaded;
  if (source.svg && source.svgText.find("<svg") == std::string::npos) {
    // Not a picture at all (SDL2_image's SVG reader also leaks on some of these).
    Log::Error("sdl: the sprite " + source.path.string() + " is not an SVG picture");
    return std::nullopt;
  }
  if (source.svg) {
    SDL_RWops* memory = SDL_RWFromConstMem(source.svgText.data(), static_cast<int>(source.svgText.size()));
    const bool wide = source.aspect >= 1;
    // Only the longer side is given; the 0 lets SDL2_image derive the other. Aspect 2 at step 64
    // gives 64x32.
    loaded.reset(IMG_LoadSizedSVG_RW(memory, wide ? step : 0, wide ? 0 : step));
    // The SVG loader leaves the stream open. The stream reads svgText in place, so the source has
    // to live until the load is done.
    SDL_RWclose(memory);
  } else {
    loaded.reset(IMG_Load(source.path.c_str()));
  }
  // One 32-bit format for every picture matches the four bytes per pixel that EndFrame counts. A
  // failed load passes through as null and is reported below.
  SurfacePtr surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!surface) {
    Log::Error(SdlErrorText("sdl: could not load the sprite " + source.path.string()));
    return std::nullopt;
  }
  ++rasterizations_;
  Entry entry;
  entry.lastFrame = frame_;
  if (surface->w <= kAtlasLargest && surface->h <= kAtlasLargest) {
    auto slot = atlas_.Place(surface->w, surface->h);
    if (!slot) {
      // Every page is full: start the pages over; what is still drawn is rasterized again as it is asked for.
      Log::Info("sdl: the sprite atlas is full; starting it over");
      // These entries must go together with the pages, or they would point at places since given
      // to other pictures. Rasters with their own texture stay.
      std::erase_if(rasters_, [](const auto& raster) { return raster.second.inAtlas(); });
      atlas_.Clear();
      slot = atlas_.Place(surface->w, surface->h);
    }
    if (slot) {
      atlas_.Upload(*slot, surface->pixels, surface->pitch);
      entry.texture = slot->texture;
      entry.rect = slot->rect;
      // `own` stays empty here, and that is how inAtlas() recognises the entry.
      return entry;
    }
  }
  // Reached by pictures with a side over 256 pixels, and by smaller ones that found no place even
  // after the restart.
  entry.own.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.own) {
    Log::Error(SdlErrorText("sdl: could not make a texture of " + source.path.string()));
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(entry.own.get(), SDL_BLENDMODE_BLEND);
  entry.texture = entry.own.get();
  entry.rect = SDL_Rect{0, 0, surface->w, surface->h};
  return entry;
}

SpriteCache::Raster SpriteCache::RasterOf(const Entry& entry) const {
  int width = 0, height = 0;
  SDL_QueryTexture(entry.texture, nullptr, nullptr, &width, &height);
  // Pixels become fractions of the whole texture: on a 2048-pixel page, x 512 with width 256 spans
  // 0.25 to 0.375.
  const auto u = [width](int x) { return static_cast<float>(x) / static_cast<float>(width); };
  const auto v = [height](int y) { return static_cast<float>(y) / static_cast<float>(height); };
  const SDL_Rect& r = entry.rect;
  return Raster{entry.texture, r.w, r.h, UvRect{u(r.x), v(r.y), u(r.x + r.w), v(r.y + r.h)}};
}

std::optional<SpriteCache::Raster> SpriteCache::Get(std::string_view name, float pixelWidth,
                                                    float pixelHeight) {
  return RasterFor(std::string(name), FindSource(name), pixelWidth, pixelHeight);
}

std::optional<SpriteCache::Raster> SpriteCache::GetFile(const std::filesystem::path& file, float pixelWidth,
                                                        float pixelHeight) {
  return RasterFor("file:" + file.string(), FileSource(file), pixelWidth, pixelHeight);
}

std::optional<std::pair<int, int>> SpriteCache::NativeSize(const std::filesystem::path& file) {
  const Source* source = FileSource(file);
  if (source == nullptr) return std::nullopt;
  if (source->svg) {
    const float width = SvgAttribute(source->svgText, "viewBox", 2),
                height = SvgAttribute(source->svgText, "viewBox", 3);
    if (width > 0 && height > 0) return std::make_pair(static_cast<int>(width), static_cast<int>(height));
    // Without a view box the height is taken as 512, so an aspect of 1.5 gives 768x512.
    return std::make_pair(static_cast<int>(512 * source->aspect), 512);
  }
  // The size asked for does not matter for a PNG, which loads at its own size. The raster made
  // here stays cached for drawing.
  auto raster = GetFile(file, 0, 0);
  if (!raster) return std::nullopt;
  return std::make_pair(raster->width, raster->height);
}

std::optional<SpriteCache::Raster> SpriteCache::RasterFor(const std::string& key, const Source* source,
                                                          float pixelWidth, float pixelHeight) {
  if (source == nullptr) return std::nullopt;
  // PNGs keep step 0, so one raster serves every drawn size.
  int step = 0;
  if (source->svg) {
    // The longer side of the picture as drawn decides the step.
    const float drawnLong = source->aspect >= 1 ? std::max(pixelWidth, pixelHeight * source->aspect)
                                                : std::max(pixelHeight, pixelWidth / source->aspect);
    // A picture of aspect 2 asked for at 40x30 has a long side of max(40, 60) = 60, which takes
    // step 64.
    step = StepSize(std::abs(drawnLong));
  }
  auto rasterKey = std::make_pair(key, step);
  auto found = rasters_.find(rasterKey);
  if (found == rasters_.end()) {
    auto entry = Rasterize(*source, step);
    if (!entry) {
      // This destroys the object `source` points to, so it must not be used afterwards.
      sources_[key].reset();  // a broken file is reported once, then left alone
      return std::nullopt;
    }
    if (!source->svg) {
      auto& own = *sources_[key];
      own.nativeWidth = entry->rect.w;
      own.nativeHeight = entry->rect.h;
    }
    found = rasters_.emplace(std::move(rasterKey), std::move(*entry)).first;
  }
  found->second.lastFrame = frame_;
  return RasterOf(found->second);
}

void SpriteCache::EndFrame() {
  ++frame_;
  const auto bytesOf = [](const Entry& entry) {
    // Atlas rasters count as nothing because dropping one would not shrink its page. A 2048x2048
    // raster takes 16 MiB, so twelve of them fill the budget.
    return entry.inAtlas() ? size_t{0} : static_cast<size_t>(entry.rect.w) * entry.rect.h * 4;
  };
  size_t bytes = 0;
  for (const auto& [key, entry] : rasters_) bytes += bytesOf(entry);
  while (bytes > kBudgetBytes) {
    auto oldest = rasters_.end();
    for (auto it = rasters_.begin(); it != rasters_.end(); ++it) {
      if (!it->second.inAtlas() &&
          (oldest == rasters_.end() || it->second.lastFrame < oldest->second.lastFrame)) {
        oldest = it;
      }
    }
    // frame_ has already moved on, so frame_ - 1 is the frame just finished. Its rasters are kept
    // even if the total stays over budget.
    if (oldest == rasters_.end() || oldest->second.lastFrame >= frame_ - 1) break;  // all in use right now
    bytes -= bytesOf(oldest->second);
    rasters_.erase(oldest);
  }
}

}  // namespace engine::sdl
