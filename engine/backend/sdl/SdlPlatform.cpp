/*
 * Answers questions about the machine through SDL calls on the window and the display it is on.
 * The data folder is kept in dataPath_, filled either by SetPersistentDataPath or, on the first
 * request, from PrefPath. Display queries fall back in turn: Resolutions to CurrentResolution when
 * no mode can be listed, and that to WindowSize when SDL gives no mode. The window and the pacer
 * are held by reference, so both must outlive this object.
 */
#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/backend/sdl/SdlError.h"
#include "engine/core/Log.h"
#include "engine/l10n/GameLanguages.h"

namespace engine::sdl {

SdlPlatform::SdlPlatform(Window& window, FramePacer& pacer, std::function<void()> quit)
    : window_(window), pacer_(pacer), quit_(std::move(quit)) {}

std::filesystem::path SdlPlatform::PersistentDataPath() const {
  if (dataPath_.empty()) dataPath_ = PrefPath();
  return dataPath_;
}

// The string from SDL belongs to the caller and has to go back through SDL_free, which the
// unique_ptr does on either return.
std::filesystem::path SdlPlatform::PrefPath() {
  // No organisation folder: ~/.local/share/Halvane on Linux.
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "Halvane"), &SDL_free);
  if (!path) {
    Log::Warning(SdlErrorText("sdl: no private data folder; using the current folder"));
    return std::filesystem::current_path();
  }
  return std::filesystem::path(path.get());
}

void SdlPlatform::SetPersistentDataPath(std::filesystem::path folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The error_code overload reports instead of throwing, and a folder that already exists is no
  // error. After a failure the path is still taken over below.
  if (error)
    Log::Warning("sdl: could not create the data folder " + folder.string() + ": " + error.message());
  dataPath_ = std::move(folder);
}

std::string SdlPlatform::PreferredLocale() {
  // SDL hands out the whole list as one block, so a single SDL_free releases it. An entry with a
  // null language ends the list.
  std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
  if (!locales || locales.get()[0].language == nullptr) return {};
  std::string locale = locales.get()[0].language;
  if (locales.get()[0].country != nullptr) locale += std::string("_") + locales.get()[0].country;
  return locale;
}

std::string SdlPlatform::SystemLanguage() const {
  // The game knows languages by their English names; one it has no text for reads as English.
  return std::string(GameLanguageForLocale(PreferredLocale()));
}

bool SdlPlatform::OpenURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(SdlErrorText("sdl: could not open " + url));
    return false;
  }
  return true;
}

Resolution SdlPlatform::WindowSize() const {
  const PixelSize size = window_.outputSize();
  return {size.width, size.height, window_.refreshRate()};
}

Resolution SdlPlatform::CurrentResolution() const {
  SDL_DisplayMode mode{};
  // SDL returns a negative index on failure; the clamp then asks about display 0.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.native()));
  if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return WindowSize();
  return {mode.w, mode.h, mode.refresh_rate};
}

std::vector<Resolution> SdlPlatform::UniqueModes(const std::vector<Resolution>& modes) {
  std::vector<Resolution> unique;
  for (const Resolution& mode : modes) {
    auto same = std::find_if(unique.begin(), unique.end(), [&](const Resolution& known) {
      return known.width == mode.width && known.height == mode.height;
    });
    if (same == unique.end()) {
      unique.push_back(mode);
    } else {
      // 1920x1080 at 60 Hz followed by 1920x1080 at 144 Hz leaves one entry at 144.
      same->refreshRate = std::max(same->refreshRate, mode.refreshRate);
    }
  }
  std::sort(unique.begin(), unique.end(), [](const Resolution& left, const Resolution& right) {
    return left.width != right.width ? left.width > right.width : left.height > right.height;
  });
  return unique;
}

std::vector<Resolution> SdlPlatform::Resolutions() const {
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.native()));
  std::vector<Resolution> modes;
  // A negative count, SDL's sign of failure, skips the loop and leads to the fallback below.
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
  }
  if (modes.empty()) modes.push_back(CurrentResolution());
  return UniqueModes(modes);
}

void SdlPlatform::SetResolution(int width, int height, bool fullScreen) {
  // Fullscreen covers the display at its own mode (the renderer scales); windowed takes the size asked.
  if (!fullScreen) {
    // Fullscreen ends before the size is set, so the size goes to an ordinary window.
    window_.SetFullscreen(false);
    window_.SetWindowedSize(width, height);
  } else {
    window_.SetWindowedSize(width, height);
    window_.SetFullscreen(true);
  }
}

void SdlPlatform::SetCursorVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlPlatform::CursorVisible() const {
  // SDL_QUERY reads the cursor state without changing it.
  return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

}  // namespace engine::sdl
