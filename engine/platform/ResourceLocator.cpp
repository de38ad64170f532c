/*
 * Resolves a folder and a name to a file under the asset root, and keeps sprites in a map shared
 * by registered and loaded ones. Public calls validate their names first; LoadSprite then looks in
 * the map, searches the disk through Locate, and builds the sprite with the loader or a plain
 * default.
 */
#include "engine/platform/ResourceLocator.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/ResourceName.h"

namespace engine {
namespace {

std::string Key(std::string_view folder, std::string_view name) {
  std::string key(folder);
  key += '/';
  key += name;
  return key;
}

}  // namespace

bool ResourceLocator::Check(std::string_view folder, std::string_view name) const {
  if (!IsPlainResourceFolder(folder)) {
    Log::Warning("resource folder '" + std::string(folder) + "' refused: not a plain folder name");
    return false;
  }
  if (!IsPlainResourceName(name)) {
    Log::Warning("resource name '" + std::string(name) + "' refused in '" + std::string(folder) +
                 "': not a plain name");
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> ResourceLocator::Locate(std::string_view folder, std::string_view name,
                                                             std::span<const std::string> extensions) const {
  // The check comes first, so a refused name is logged even when no root is set.
  if (!Check(folder, name) || root_.empty()) return std::nullopt;
  const std::filesystem::path base = root_ / std::filesystem::path(std::string(folder));
  // The order of the extensions decides: with ".png" before ".svg", a folder holding both versions
  // of a name yields the ".png".
  for (const std::string& extension : extensions) {
    std::filesystem::path candidate = base / (std::string(name) + extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> ResourceLocator::List(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> names;
  if (!IsPlainResourceFolder(folder)) {
    Log::Warning("resource folder '" + std::string(folder) + "' refused: not a plain folder name");
    return names;
  }
  if (root_.empty()) return names;
  std::error_code error;
  std::filesystem::directory_iterator it(root_ / std::filesystem::path(std::string(folder)), error);
  // A folder that cannot be opened gives an empty list without a log line.
  if (error) return names;
  for (const auto& entry : it) {
    std::error_code kind;
    // The comparison includes the dot and is case-sensitive, so ".png" does not match "a.PNG".
    if (!entry.is_regular_file(kind) || entry.path().extension() != extension) continue;
    std::string stem = entry.path().stem().string();
    // Leaves out files whose names Check would refuse, so each listed name can be passed on to
    // Locate.
    if (IsPlainResourceName(stem)) names.push_back(std::move(stem));
  }
  std::sort(names.begin(), names.end());
  return names;
}

void ResourceLocator::RegisterSprite(std::string_view folder, SpritePtr sprite) {
  if (!sprite || !Check(folder, sprite->name)) return;
  // Replaces any sprite under the same key, including one loaded from disk; LoadSprite returns the
  // new one from then on.
  sprites_[Key(folder, sprite->name)] = std::move(sprite);
}

SpritePtr ResourceLocator::LoadSprite(std::string_view folder, std::string_view name) {
  if (!Check(folder, name)) return nullptr;
  const std::string key = Key(folder, name);
  // Found before the disk is searched, so a registered sprite hides a file of the same name.
  if (auto found = sprites_.find(key); found != sprites_.end()) return found->second;
  auto file = Locate(folder, name, spriteExtensions_);
  if (!file) {
    Log::Warning("sprite '" + key + "' not found");
    return nullptr;
  }
  SpritePtr sprite;
  if (spriteLoader_) {
    sprite = spriteLoader_(*file, std::string(name));
  } else {
    auto made = std::make_shared<Sprite>();
    made->name = std::string(name);
    made->file = *file;
    sprite = std::move(made);
  }
  if (!sprite) {
    Log::Warning("sprite '" + key + "' could not be loaded from " + file->string());
    return nullptr;
  }
  // Stored under the requested folder and name, whatever name the loader gave the sprite. Failures
  // return earlier and are not stored, so the next call searches the disk again.
  sprites_[key] = sprite;
  return sprite;
}

}  // namespace engine
