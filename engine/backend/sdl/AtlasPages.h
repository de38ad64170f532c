#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/backend/sdl/Handles.h"

namespace engine::sdl {

// A place on an atlas page.
struct AtlasSlot {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{};
};

// Large textures that many small pictures share, packed in shelves, so that pictures drawn one after another
// mostly come from the same texture and go to SDL in one call. Pages are cleared, never shrunk.
class AtlasPages {
 public:
  AtlasPages(SDL_Renderer* renderer, int pageSize, int maximumPages, int padding);

  // Room for a w x h picture (the padding around it kept clear); none when every page is full.
  std::optional<AtlasSlot> Place(int width, int height);
  // Copies ARGB8888 pixels into a slot.
  void Upload(const AtlasSlot& slot, const void* pixels, int pitch);
  // Forgets every slot; the pages' textures stay for reuse.
  void Clear();
  int pageCount() const { return static_cast<int>(pages_.size()); }
  int pageSize() const { return pageSize_; }

 private:
  struct Page {
    TexturePtr texture;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
  };
  bool AddPage();

  SDL_Renderer* renderer_;
  int pageSize_;
  int maximumPages_;
  int padding_;
  std::vector<Page> pages_;
  size_t current_ = 0;  // the page being filled
};

}  // namespace engine::sdl
