/*
 * Packs pictures left to right on shelves across equally sized textures, which are created only
 * when the current page has no room. Place hands out a slot and Upload fills it. Slots hold plain
 * texture pointers and must be dropped after Clear, because the same places are then given out
 * again.
 */
#include "engine/backend/sdl/AtlasPages.h"

#include <algorithm>

#include "engine/backend/sdl/SdlError.h"
#include "engine/core/Log.h"

namespace engine::sdl {

AtlasPages::AtlasPages(SDL_Renderer* renderer, int pageSize, int maximumPages, int padding)
    : renderer_(renderer), pageSize_(pageSize), maximumPages_(maximumPages), padding_(padding) {}

bool AtlasPages::AddPage() {
  if (static_cast<int>(pages_.size()) >= maximumPages_) return false;
  TexturePtr texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_));
  if (!texture) {
    Log::Error(SdlErrorText("sdl: could not create an atlas page"));
    return false;
  }
  // A new texture's contents are undefined, so it is zeroed to keep the padding transparent.
  std::vector<Uint32> clear(static_cast<size_t>(pageSize_) * pageSize_, 0);
  SDL_UpdateTexture(texture.get(), nullptr, clear.data(), pageSize_ * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  pages_.push_back(Page{std::move(texture)});
  current_ = pages_.size() - 1;
  return true;
}

std::optional<AtlasSlot> AtlasPages::Place(int width, int height) {
  const int paddedWidth = width + 2 * padding_, paddedHeight = height + 2 * padding_;
  // Refused up front, since no new page could hold it either. With a padding of 1, a 30 x 20
  // picture needs 32 x 22, and a 256 wide page takes exactly eight in a row.
  if (paddedWidth > pageSize_ || paddedHeight > pageSize_ || width <= 0 || height <= 0) return std::nullopt;
  while (true) {
    if (current_ < pages_.size()) {
      Page& page = pages_[current_];
      if (page.shelfX + paddedWidth > pageSize_) {  // the next shelf
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
      }
      if (page.shelfY + paddedHeight <= pageSize_) {
        const SDL_Rect rect{page.shelfX + padding_, page.shelfY + padding_, width, height};
        page.shelfX += paddedWidth;
        // The shelf can still grow for a taller picture because nothing has been placed below it
        // yet.
        page.shelfHeight = std::max(page.shelfHeight, paddedHeight);
        return AtlasSlot{page.texture.get(), rect};
      }
      if (current_ + 1 < pages_.size()) {  // a cleared page kept from before
        ++current_;
        continue;
      }
    }
    // After a new page the loop runs once more and must succeed, as the size was checked above.
    if (!AddPage()) return std::nullopt;
  }
}

void AtlasPages::Upload(const AtlasSlot& slot, const void* pixels, int pitch) {
  SDL_UpdateTexture(slot.texture, &slot.rect, pixels, pitch);
}

void AtlasPages::Clear() {
  // Wiped, so that no old picture shows through the padding around a new one.
  for (Page& page : pages_) {
    std::vector<Uint32> clear(static_cast<size_t>(pageSize_) * pageSize_, 0);
    SDL_UpdateTexture(page.texture.get(), nullptr, clear.data(), pageSize_ * 4);
    page.shelfX = page.shelfY = page.shelfHeight = 0;
  }
  current_ = 0;
}

}  // namespace engine::sdl
