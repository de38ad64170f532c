// The run map: its build, restore and generation, the boss of the map, the choice of a node and the walk
// to it.
#include <algorithm>
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MapButtonEvent.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/MusicManager.h"
#include "Scripts/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace {

using Kind = MapButtonEvent::TypeMapButton;

// Also the size of the node list array in BuildMapRoutine: raising it without adding a list there
// leaves a null entry that would be dereferenced.
constexpr int kMapLevels = 3;
// Bosses are numbered from 1 to this; a stored 0 means that none has been drawn yet.
constexpr int kBosses = 3;
// The hero figure stands this far above a map's start point.
constexpr engine::Vector3 kStartPointOffset{0, 125, 0};
// Shared by the figure's move, the map's scroll and the wait before the level loads, so all three
// end together.
constexpr float kWalkSeconds = 1;
constexpr float kFootstepSeconds = 0.3f;

// Returns a reference, so the empty answer has to be a static string that outlives the call. Boss
// and question nodes have no picture here; SetPicture then leaves their sprite as it is.
const std::string& PictureOf(const MovingDice& map, Kind kind) {
  static const std::string none;
  switch (kind) {
    case Kind::chest:
      return map.mapChest;
    case Kind::elite:
      return map.mapElite;
    case Kind::shop:
      return map.mapShop;
    case Kind::enemie:
      return map.mapEnemie;
    case Kind::boss:
    case Kind::eventMap:
      break;
  }
  return none;
}

void SetPicture(MapButtonEvent& node, const std::string& sprite) {
  if (sprite.empty()) return;
  if (auto* image = node.gameObject().GetComponent<engine::ui::Image>()) image->sprite = sprite;
}

MovingDice::TypeLevel LevelOf(Kind kind) {
  switch (kind) {
    case Kind::chest:
      return MovingDice::TypeLevel::chest;
    case Kind::elite:
      return MovingDice::TypeLevel::eliteBattle;
    case Kind::shop:
      return MovingDice::TypeLevel::shop;
    case Kind::enemie:
      return MovingDice::TypeLevel::battle;
    case Kind::boss:
      return MovingDice::TypeLevel::boss;
    case Kind::eventMap:
      break;
  }
  return MovingDice::TypeLevel::question;
}

// Moves the content by the opposite of the spot's height: a spot at y = 400 puts the content at
// -400. Callers pass the parent of a node, because the node's own localPosition is relative to
// that parent.
void ScrollMapTo(engine::ui::RectTransform* content, const engine::Transform* spot, float seconds) {
  if (!content || !spot) return;
  engine::Tweens::AnchorPosY(*content, -spot->localPosition.y, seconds).SetEase(engine::Ease::Linear);
}

// The hero figure on a node: under the node's parent, at the node's place.
void PutFigureOn(engine::SceneObject& figure, MapButtonEvent& node) {
  engine::Transform& at = node.transform();
  figure.transform().SetParent(at.parent(), false);
  figure.transform().localPosition = {at.localPosition.x, at.localPosition.y, 0};
}

}  // namespace

// Clamps to the nearest level and writes the correction back, so 7 becomes 2 once and later reads
// are quiet.
int MovingDice::CheckedMapLevel() {
  const int stored = StoredKeys::Get(StoredKeys::MapLevel);
  if (stored >= 0 && stored < kMapLevels) return stored;
  const int clamped = std::clamp(stored, 0, kMapLevels - 1);
  engine::Log::Warning("stored \"MapLevel\" " + std::to_string(stored) + " is not a map level; map level " +
                       std::to_string(clamped) + " is used");
  StoredKeys::Set(StoredKeys::MapLevel, clamped);
  return clamped;
}

// A bad position falls back to the start point, not to the nearest node, which could put the hero
// on the boss. Unlike the map level, the correction is not stored.
int MovingDice::CheckedPosition(int nodeCount) {
  const int stored = StoredKeys::Get(StoredKeys::MapPosHero);
  if (stored >= 0 && stored < nodeCount) return stored;
  engine::Log::Warning("stored \"MapPosHero\" " + std::to_string(stored) + " is not a node of the map (" +
                       std::to_string(nodeCount) + " nodes); the hero starts at the start point");
  return 0;
}

// Gives the nodes the hero may choose next, in ascending order; RefreshMapNodes relies on that
// order when it takes the front as the lowest. From the start point only node 0 is open.
std::vector<int> MovingDice::ReachableNodes(int position) const {
  const int count = static_cast<int>(eventsMapCur.size());
  if (position == 0) return count > 0 ? std::vector<int>{0} : std::vector<int>{};
  if (position < 0 || position >= count || !eventsMapCur[position]) return {};
  std::vector<int> reachable;
  // Nodes below the hero's are not tested, so a link that points back opens nothing.
  for (int i = std::max(position, 1); i < count; ++i) {
    if (eventsMapCur[i] && eventsMapCur[position]->Leads(eventsMapCur[i]->gameObject()))
      reachable.push_back(i);
  }
  return reachable;
}

bool MovingDice::MapIsCurrentScreen() const {
  // Over a level the map is opened with its close button: then it is only looked at.
  const bool mapShown = canvasMap && canvasMap->gameObject().activeInHierarchy();
  const bool lookingOnly = closeMapButton && closeMapButton->activeSelf();
  return mapShown && !lookingOnly;
}

// Hides both classes' figures before showing one, so a change of hero leaves no second figure
// behind. A sub-class without a figure shows none.
void MovingDice::ShowHeroFigure(const std::vector<engine::Ref<engine::SceneObject>>& warriors,
                                const std::vector<engine::Ref<engine::SceneObject>>& mages) const {
  for (const auto* figures : {&warriors, &mages}) {
    for (const auto& figure : *figures) {
      if (figure) figure->SetActive(false);
    }
  }
  if (!hero) return;
  const bool mage = hero->heroType == Hero::HeroType::mage;
  const auto& figures = mage ? mages : warriors;
  const int subClass = mage ? static_cast<int>(hero->mageType) : static_cast<int>(hero->warriorType);
  if (subClass >= 0 && subClass < static_cast<int>(figures.size()) && figures[subClass])
    figures[subClass]->SetActive(true);
}

// Collects the current level's nodes, then either restores their kinds from the store (Map is not
// 0) or draws and stores them. The figure, the boss and the node looks come afterwards, since they
// depend on the nodes and their kinds.
engine::Routine MovingDice::BuildMapRoutine() {
  eventsMap.clear();
  eventsMapCur.clear();
  const int mapLevel = CheckedMapLevel();
  if (heroMap && mapLevel < static_cast<int>(allMapPoints.size()) && allMapPoints[mapLevel]) {
    heroMap->transform().SetParent(&allMapPoints[mapLevel]->transform(), false);
    heroMap->transform().localPosition = kStartPointOffset;
  }
  const std::vector<engine::Ref<MapButtonEvent>>* nodes[kMapLevels] = {&eventsMap_1, &eventsMap_2,
                                                                       &eventsMap_3};
  // Unset nodes are kept in eventsMapCur, because a node's index there is also its number in the
  // store. eventsMap holds only the question nodes, which a draw may turn into something else.
  for (const auto& node : *nodes[mapLevel]) {
    eventsMapCur.push_back(node);
    if (node && node->typeMapButton == Kind::eventMap) eventsMap.push_back(node);
  }
  ShowHeroFigure(allWarriorMap, allMageMap);
  if (loadStart) engine::Tweens::GraphicColor(*loadStart, {0, 0, 0, 0}, 1).SetEase(engine::Ease::Linear);
  co_await engine::NextFrame();

  for (int level = 0; level < static_cast<int>(allMaps.size()); ++level) {
    if (allMaps[level]) allMaps[level]->SetActive(level == mapLevel);
  }
  const int count = static_cast<int>(eventsMapCur.size());
  const int position = CheckedPosition(count);
  if (StoredKeys::Get(StoredKeys::Map) != 0) {
    // Node 0 is neither stored nor restored; it keeps its authored kind.
    for (int i = 1; i < count; ++i) {
      MapButtonEvent* node = eventsMapCur[i].get();
      if (!node) continue;
      const int stored = StoredKeys::Get(StoredKeys::MapEvent(i));
      // Only the last node is the boss; a stored kind that says otherwise is a damaged save.
      const bool known = stored >= 0 && stored < MapButtonEvent::kTypeCount;
      // Both sides must agree. On a map of 12 nodes a boss at index 11 passes, while a boss at
      // index 5 or a shop at index 11 is refused.
      if (!known || (stored == static_cast<int>(Kind::boss)) != (i == count - 1)) {
        engine::Log::Warning("stored \"MapEvent_" + std::to_string(i) + "\" " + std::to_string(stored) +
                             " is not a kind this node can have; it keeps its authored kind");
        continue;
      }
      node->typeMapButton = static_cast<Kind>(stored);
      SetPicture(*node, PictureOf(*this, node->typeMapButton));
    }
  } else {
    // The order matters when free nodes run short: chests are placed first and enemies last, so
    // the later kinds lose out.
    const std::pair<Kind, int> draws[] = {{Kind::chest, countChest},
                                          {Kind::shop, countShop},
                                          {Kind::elite, countElite},
                                          {Kind::enemie, countEnemie}};
    for (const auto& [kind, times] : draws) {
      for (int n = 0; n < times; ++n) {
        // The first free node is never drawn.
        if (eventsMap.size() < 2) {
          engine::Log::Warning(
              "the map has too few free nodes for its counts; the rest stay question events");
          break;
        }
        // Starting at 1 keeps the front node a question event. With 10 free nodes, 2 chests and 1
        // shop leave 7 in the list, the front one among them.
        const int pick = engine::Random::Range(1, static_cast<int>(eventsMap.size()));
        if (MapButtonEvent* node = eventsMap[pick].get()) {
          node->typeMapButton = kind;
          SetPicture(*node, PictureOf(*this, kind));
        }
        // Removing the node keeps a later draw from overwriting its kind.
        eventsMap.erase(eventsMap.begin() + pick);
      }
    }
    // Stores every set node from 1 on, including those that stayed questions and the boss, because
    // the restore branch reads a kind for each of them.
    for (int i = 1; i < count; ++i) {
      if (eventsMapCur[i])
        StoredKeys::Set(StoredKeys::MapEvent(i), static_cast<int>(eventsMapCur[i]->typeMapButton));
    }
  }
  // The graph does not change between draws, only the kinds: the figure stands where the hero stands.
  if (position > 0 && heroMap && eventsMapCur[position]) {
    // The index is valid here: CheckedPosition returns less than count whenever it is above 0.
    PutFigureOn(*heroMap, *eventsMapCur[position]);
    ScrollMapTo(contentMap.get(), eventsMapCur[position]->transform().parent(), 0.2f);
  } else if (contentMap && heroMap) {
    // At the start point the figure hangs under the map's point, so the view scrolls to that
    // parent.
    ScrollMapTo(contentMap.get(), heroMap->transform().parent(), 0.2f);
  }
  SetupMapBoss();
  RefreshMapNodes();
  if (mapLevelName && mapLevel < static_cast<int>(mapLevelNames.size()))
    mapLevelName->text = RunTexts::Translated(mapLevelNames[mapLevel]);
  // Ambience of the current level that is already playing is left running, so building the map
  // again does not restart it.
  for (int level = 0; level < static_cast<int>(ambientSounds.size()); ++level) {
    engine::AudioSource* ambience = ambientSounds[level].get();
    if (!ambience) continue;
    if (level != mapLevel) {
      ambience->Stop();
    } else if (!ambience->isPlaying() && ambience->gameObject().activeInHierarchy()) {
      ambience->Play();
    }
  }
  if (musicManager) musicManager->SelectLevelMusic();
  // A boss won whose offer was not closed yet: the run goes on at the offer, not on a map with no way on.
  const bool onBossNode = count > 1 && position == count - 1 && StoredKeys::Get(StoredKeys::Map) != 0;
  if (onBossNode && hero && hero->windowLose && !hero->raidEnded) {
    engine::Log::Info("the boss of this map is beaten: the run goes on at its end window");
    // The walk to a node normally sets this; here the run resumes without a walk.
    typeLevel = TypeLevel::boss;
    hero->windowLose->SetActive(true);
    if (auto* animator = hero->windowLose->GetComponent<engine::Animator>()) animator->Play("OpenWindow");
  }
}

// Draws a boss from 1 to 3 once and stores it, so the same one appears each time this map is
// built. An out-of-range number is treated like 0 and drawn anew.
void MovingDice::SetupMapBoss() {
  int boss = StoredKeys::Get(StoredKeys::MapBoss);
  if (boss < 0 || boss > kBosses) {
    engine::Log::Warning("stored \"MapBoss\" " + std::to_string(boss) + " is not a boss; a new one is drawn");
    boss = 0;
  }
  if (boss == 0) {
    boss = engine::Random::Range(1, kBosses + 1);
    StoredKeys::Set(StoredKeys::MapBoss, boss);
  }
  if (!eventsMapCur.empty() && eventsMapCur.back()) eventsMapCur.back()->ShowBoss(boss);
}

void MovingDice::RefreshMapNodes() {
  const int count = static_cast<int>(eventsMapCur.size());
  const int position = CheckedPosition(count);
  const std::vector<int> reachable = ReachableNodes(position);
  // With nothing reachable the bound is the node count, so once the hero has left the start point
  // all nodes count as passed.
  const int firstReachable = reachable.empty() ? count : reachable.front();
  for (int i = 0; i < count; ++i) {
    MapButtonEvent* node = eventsMapCur[i].get();
    if (!node) continue;
    // With the hero on node 4 and ways to 6 and 7, those two are reachable and 0 to 5 are passed,
    // including the hero's own node and a 5 that was never visited.
    node->reachable = std::find(reachable.begin(), reachable.end(), i) != reachable.end();
    // Behind the hero: once node 0 is left, every node below the first one that can be chosen now.
    node->passed = position > 0 && i < firstReachable && !node->reachable;
    node->RefreshLook();
  }
}

// The click sounds even when the map is only looked at; just the walk is refused.
void MovingDice::LoadLevelEvent(MapButtonEvent* tempEvent) {
  if (!tempEvent) return;
  if (soundManager) soundManager->InstSound(clickEventSnd);
  if (!MapIsCurrentScreen()) {
    engine::Log::Info("the map is only looked at during a level: its nodes start nothing");
    return;
  }
  StartRoutine(MoveHeroToEventRoutine(engine::Ref<MapButtonEvent>(tempEvent)));
}

// Takes the node as a Ref by value, so that after the wait it can tell whether the node still
// exists. A click during a walk ends at heroMoving, and a node that is not on this map or not
// reachable ends before anything is changed.
engine::Routine MovingDice::MoveHeroToEventRoutine(engine::Ref<MapButtonEvent> node) {
  if (heroMoving || !node) co_return;
  const auto found =
      std::find_if(eventsMapCur.begin(), eventsMapCur.end(),
                   [&](const engine::Ref<MapButtonEvent>& n) { return n.get() == node.get(); });
  if (found == eventsMapCur.end()) co_return;
  const int index = static_cast<int>(found - eventsMapCur.begin());
  const std::vector<int> reachable = ReachableNodes(CheckedPosition(static_cast<int>(eventsMapCur.size())));
  if (std::find(reachable.begin(), reachable.end(), index) == reachable.end()) co_return;

  SelectLevelBackground(*node);
  // Node 0 chosen from the start point stores 1: 0 stands for the start point.
  StoredKeys::Set(StoredKeys::MapPosHeroTemp, index == 0 ? 1 : index);
  // Stays set through the loading of the level; LoadLevelRoutine clears it once the battle screen
  // is up.
  heroMoving = true;
  if (heroMap) {
    engine::Transform& at = node->transform();
    // Keeps the world position on reparenting, so the move starts where the figure stands.
    // PutFigureOn passes false because it places the figure at once.
    heroMap->transform().SetParent(at.parent(), true);
    engine::Tweens::LocalMove(heroMap->transform(), {at.localPosition.x, at.localPosition.y, 0}, kWalkSeconds)
        .SetEase(engine::Ease::Linear);
  }
  moveMapRoutine = StartRoutine(MoveMapSoundRoutine());
  ScrollMapTo(contentMap.get(), node->transform().parent(), kWalkSeconds);
  co_await engine::Wait(kWalkSeconds);

  StopRoutine(moveMapRoutine);
  // The flag must be released on this way out too, or no node could be chosen again.
  if (!node) {
    heroMoving = false;
    co_return;
  }
  // Has to be set before LoadLevelRoutine starts, which chooses the enemies and the event by it.
  typeLevel = LevelOf(node->typeMapButton);
  StartRoutine(LoadLevelRoutine());
}

engine::Routine MovingDice::MoveMapSoundRoutine() {
  // An empty list has no index to draw, so it plays nothing.
  if (!moveMap.empty() && soundManager)
    soundManager->InstSound(moveMap[engine::Random::Range(0, static_cast<int>(moveMap.size()))]);
  co_await engine::Wait(kFootstepSeconds);
}

// Clears the backgrounds of all three map levels, not just the current one, so none from an
// earlier level shows through. A node without a currentLevel leaves them all hidden.
void MovingDice::SelectLevelBackground(MapButtonEvent& node) {
  for (const auto* list : {&allLevels_1, &allLevels_2, &allLevels_3}) {
    for (const auto& background : *list) {
      if (background) background->SetActive(false);
    }
  }
  StoredKeys::Set(StoredKeys::MapLevelBackground, node.numberLevel);
  StoredKeys::Set(StoredKeys::MapLevelStage, node.numberStage);
  if (node.currentLevel) node.currentLevel->SetActive(true);
  if (musicManager) musicManager->ApplyLayerVolumes();
}
