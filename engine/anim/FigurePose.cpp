/*
 * Turns an animation's name into a kind of motion, and a motion with its progress into the offset,
 * scale, turn, tint and glow to draw. MotionForName breaks the name into words and looks them up
 * in an ordered keyword table. PoseFor computes a pose from closed formulas, and Combine folds two
 * poses into one. Nothing is stored between calls, so equal arguments give equal poses.
 */
#include "engine/anim/FigurePose.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The words of a name, lower case: split at anything but letters and where a capital follows a small letter
// ("hitReaction_2" → "hit", "reaction").
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  char previous = 0;
  for (char c : name) {
    const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    // Only a step from small to capital splits, so a run of capitals stays together: "HPBar" gives
    // the single word "hpbar".
    const bool startsWord = letter && std::isupper(static_cast<unsigned char>(c)) &&
                            std::islower(static_cast<unsigned char>(previous));
    if ((!letter || startsWord) && !word.empty()) {
      words.push_back(word);
      word.clear();
    }
    if (letter) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    previous = c;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Out to the target by 35 %, held to 55 %, back by the end.
float LungeCurve(float p) {
  // The pieces meet without a jump: the sine reaches 1 at 0.35, and the cosine leaves 1 at 0.55
  // and falls to 0 at 1.
  if (p < 0.35f) return std::sin(p / 0.35f * kPi / 2);
  if (p < 0.55f) return 1;
  return std::cos((p - 0.55f) / 0.45f * kPi / 2);
}

}  // namespace

FigureMotion MotionForName(std::string_view name) {
  const std::vector<std::string> words = Words(name);
  using Keys = std::pair<FigureMotion, std::array<std::string_view, 3>>;
  // Rows are tried from the top, so "attack_hit" is Hit. Each row needs three real keys, since
  // every word starts with an empty one.
  constexpr std::array<Keys, 6> kKeys = {{
      {FigureMotion::Death, {"death", "die", "dead"}},
      {FigureMotion::Hit, {"hit", "hurt", "damage"}},
      {FigureMotion::Attack, {"attack", "atack", "strike"}},
      {FigureMotion::Cast, {"cast", "spell", "magic"}},
      {FigureMotion::Walk, {"walk", "run", "move"}},
      {FigureMotion::Idle, {"idle", "stand", "breath"}},
  }};
  for (const auto& [motion, keys] : kKeys) {
    for (std::string_view key : keys) {
      for (const std::string& word : words) {
        if (word.starts_with(key)) return motion;
      }
    }
  }
  return FigureMotion::Still;
}

FigurePose PoseFor(FigureMotion motion, float progress, Vector2 facing, float amplitude) {
  const float p = Clamp01(progress);
  // A facing with no sideways part counts as facing right.
  const float forward = facing.x < 0 ? -1.0f : 1.0f;
  const float a = amplitude;
  FigurePose pose;
  switch (motion) {
    case FigureMotion::Still:
      break;
    case FigureMotion::Idle: {
      const float breath = std::sin(2 * kPi * p);
      pose.scale = {1 - 0.01f * breath * a, 1 + 0.03f * breath * a};
      break;
    }
    case FigureMotion::Attack: {
      const float lunge = LungeCurve(p);
      pose.offset = {forward * 0.6f * a * lunge, 0.05f * a * std::sin(kPi * p)};
      pose.rotation = -forward * 6 * lunge;
      pose.scale = {1 + 0.05f * lunge, 1 - 0.03f * lunge};
      break;
    }
    case FigureMotion::Cast: {
      const float swell = std::sin(kPi * p);
      pose.offset = {0, 0.12f * a * swell};
      pose.scale = {1 + 0.04f * swell, 1 + 0.04f * swell};
      pose.glow = swell;
      break;
    }
    case FigureMotion::Hit: {
      const float fade = 1 - p;
      // Five shakes die away on top of a push backward: facing right with amplitude 1, the offset
      // starts at -0.1 and ends at 0.
      pose.offset = {0.12f * a * std::sin(2 * kPi * 5 * p) * fade - forward * 0.1f * a * fade, 0};
      pose.tint = {1, 1 - 0.5f * fade, 1 - 0.5f * fade, 1};
      break;
    }
    case FigureMotion::Walk: {
      const float step = std::sin(2 * kPi * 2 * p);
      pose.offset = {0, 0.08f * a * std::abs(step)};
      pose.rotation = 3 * step;
      break;
    }
    case FigureMotion::Death: {
      // Reaches 1 at the end instead of returning to 0, so a finished death keeps the figure
      // turned by 75 degrees and darkened to 0.6.
      const float fall = std::sin(p * kPi / 2);
      pose.offset = {-forward * 0.2f * a * fall, -0.3f * a * fall};
      pose.rotation = forward * 75 * fall;
      pose.tint = {1 - 0.4f * fall, 1 - 0.4f * fall, 1 - 0.4f * fall, 1};
      break;
    }
  }
  return pose;
}

FigurePose Combine(const FigurePose& base, const FigurePose& layer) {
  // A default pose is neutral here (no offset, scale 1, white, no glow), so a caller can start
  // folding from one.
  FigurePose pose;
  pose.offset = base.offset + layer.offset;
  pose.scale = {base.scale.x * layer.scale.x, base.scale.y * layer.scale.y};
  pose.rotation = base.rotation + layer.rotation;
  pose.tint = {base.tint.r * layer.tint.r, base.tint.g * layer.tint.g, base.tint.b * layer.tint.b,
               base.tint.a * layer.tint.a};
  pose.glow = std::max(base.glow, layer.glow);
  return pose;
}

}  // namespace engine
