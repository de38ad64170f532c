// The relic test and the relic bar.
#include <algorithm>
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/Skill.h"
#include "engine/core/Log.h"

namespace {

// LoadRelics rebuilds the bar from the stored relic list, and TriggerRelic later searches the
// icons it left in allSkills. A relic therefore works only if its icon could be built. Both depend
// on the kind number, which selects the name, description and image and is compared as typeRelic.
constexpr engine::Vector3 kRelicPunch{0.15f, 0.15f, 0};
constexpr float kRelicPunchSeconds = 0.5f;
constexpr int kRelicPunchVibrato = 10;
constexpr float kRelicPunchElasticity = 1;

// Returns a reference, so the fallback has to outlive its use; LoadRelics passes a static string
// for this reason.
const std::string& EntryOr(const std::vector<std::string>& list, int index, const std::string& fallback) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : fallback;
}

}  // namespace

bool MovingDice::IsFightLevel() const {
  return typeLevel == TypeLevel::battle || typeLevel == TypeLevel::eliteBattle ||
         typeLevel == TypeLevel::boss;
}

// Stops at the first icon of the kind, so a relic held twice triggers once. The gate is passed by
// value: a caller that wants a single use has to clear its own flag.
bool MovingDice::TriggerRelic(TypeRelic kind, bool gate) {
  if (!IsFightLevel() || !gate) return false;
  for (size_t i = 0; i < allSkills.size(); ++i) {
    Skill* icon = allSkills[i].get();
    if (!icon || icon->typeRelic != kind) continue;
    engine::Log::Info(std::to_string(i) + " " + std::string(TypeRelicName(kind)));
    engine::Transform& transform = icon->transform();
    // A punch still under way is finished first: started from a swung scale, the new one would end there.
    engine::Tweens::Complete(&transform);
    engine::Tweens::PunchScale(transform, kRelicPunch, kRelicPunchSeconds, kRelicPunchVibrato,
                               kRelicPunchElasticity);
    return true;
  }
  return false;
}

void MovingDice::LoadRelics() {
  for (const engine::Ref<Skill>& icon : allSkills) {
    // The icon objects are destroyed before the list is cleared, because the list is what leads to
    // them.
    if (icon) engine::Destroy(icon->gameObject());
  }
  allSkills.clear();
  allSkillsCurrent.clear();
  // Starts with every named kind and loses each one that gets an icon: with five names and relics
  // 1 and 3 shown, 0, 2 and 4 remain.
  for (int kind = 0; kind < static_cast<int>(allSkillsName.size()); ++kind) allSkillsCurrent.push_back(kind);

  // Read again on every pass, as the stored list may be written while the bar is rebuilt.
  for (int i = 0; i < StoredKeys::Get(StoredKeys::SkillCount); ++i) {
    // Bounds the loop when the stored count is too large; the relics before the limit are still
    // shown.
    if (i >= kMaxStoredRelics) {
      engine::Log::Error("stored SkillCount = " + std::to_string(StoredKeys::Get(StoredKeys::SkillCount)) +
                         " is more than " + std::to_string(kMaxStoredRelics) + "; the rest is not shown");
      break;
    }
    const int kind = StoredKeys::Get(StoredKeys::Skill(i));
    // Checked before the number is cast to TypeRelic or used as an index. A bad entry is skipped
    // and the ones after it still load.
    if (kind < 0 || kind >= kTypeRelicCount) {
      engine::Log::Error("stored Skill_" + std::to_string(i) + " = " + std::to_string(kind) +
                         " is not a relic kind; it is left out of the relic bar");
      continue;
    }
    if (!skillGO) {
      engine::Log::Error("the relic bar has no icon template; relic " +
                         std::string(TypeRelicName(static_cast<TypeRelic>(kind))) + " is not shown");
      continue;
    }
    const engine::Vector3 at = skillGO->transform().position();
    engine::SceneObject& copy = engine::Instantiate(*skillGO, nullptr, at);
    copy.transform().localRotationZ = 0;
    Skill* icon = copy.GetComponent<Skill>();
    if (!icon) {
      engine::Log::Error("the relic icon template has no relic view; relic " + std::to_string(kind) +
                         " is not shown");
      engine::Destroy(copy);
      continue;
    }
    allSkills.emplace_back(icon);
    if (parentSkill) copy.transform().SetParent(parentSkill.get(), true);
    copy.transform().localScale = engine::Vector3::One();
    copy.SetActive(true);
    static const std::string kNoEntry;
    icon->Setup(RunTexts::Translated(EntryOr(allSkillsName, kind, kNoEntry)),
                RunTexts::Translated(EntryOr(allSkillsDiscription, kind, kNoEntry)), kind,
                EntryOr(allSkillsImage, kind, kNoEntry));
    // Reached only for a relic that is shown, so a skipped one stays in allSkillsCurrent. A second
    // copy of a kind finds nothing left to erase.
    std::erase(allSkillsCurrent, kind);
  }
}
