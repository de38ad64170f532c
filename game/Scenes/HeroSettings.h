#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The hero figure's authored numbers (assets/data/hero.json): the maximum life of each class, the lengths
// of its animations, the moments its strike and its spell land and the length of its death's dissolve. A
// broken file is refused with DataFileError naming the file and the place.
struct HeroSettings {
  int warriorLife = 0;
  int mageLife = 0;
  float idleSeconds = 0;
  float attackSeconds = 0;
  float castSeconds = 0;
  float hitSeconds = 0;
  float strikeOffset = 0;
  float castOffset = 0;
  float dissolveSeconds = 0;

  static HeroSettings Parse(std::string_view text, const std::string& source);
  static HeroSettings Load(const std::filesystem::path& path);
  static std::filesystem::path DefaultPath();
};
