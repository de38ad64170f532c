// The map screen: a tall picture per map level scrolled vertically, its nodes joined by dotted paths, the
// boss at the top, the hero's figure on its node, the top bar with gold and the map level's name, the
// close button of the map looked at over a level, the fade; and the ambience of each map level.
#include <cmath>
#include <string>

#include "Scenes/BattleScreenLook.h"
#include "Scenes/RunSceneParts.h"
#include "Scripts/MapButtonEvent.h"
#include "Scripts/MapData.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/RunData.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using namespace battle_screen;
using engine::ui::AddBox;
using engine::ui::AddIcon;
using engine::ui::AddPanel;

namespace {

constexpr Vector2 kNodeSize{112, 112};
constexpr float kScreenWidth = 1920;
constexpr engine::Color kNodeDisc{0.05f, 0.04f, 0.07f, 0.55f};
constexpr float kFigureSize = 96;
constexpr int kDotsPerPath = 7;
constexpr float kAmbientVolume = 0.35f;
constexpr engine::Color kMapNight{0.05f, 0.05f, 0.08f, 1};
constexpr engine::Color kPathDot{0.85f, 0.72f, 0.45f, 0.55f};
// Each map level's picture and its tint, and its three bosses in the enemies data's order.
struct MapLook {
  const char* picture;
  engine::Color tint;
  const char* bosses[3];
  const char* ambience;
};
constexpr MapLook kMapLooks[] = {
    {"Backgrounds/forest",
     {0.16f, 0.3f, 0.2f, 1},
     {"Enemies/ent", "Enemies/golem", "Enemies/ogre"},
     "ambientForest"},
    {"Backgrounds/village",
     {0.3f, 0.24f, 0.18f, 1},
     {"Enemies/golem", "Enemies/ogre", "Enemies/ent"},
     "ambientVillage"},
    {"Backgrounds/swamp",
     {0.18f, 0.26f, 0.24f, 1},
     {"Enemies/ogre", "Enemies/ent", "Enemies/golem"},
     "ambientSwamp"},
};

std::string KindPicture(MapButtonEvent::TypeMapButton kind) {
  return "Map/" + std::string(MapData::kKindNames[static_cast<int>(kind)]);
}

// A place in the map picture given in reading coordinates, as a box centred on it.
engine::ui::Box Spot(const MapLevelData& level, Vector2 at, Vector2 size) {
  return At(Anchor::Center, {at.x - level.size.x / 2, at.y - level.size.y / 2}, size);
}

void AddPath(SceneObject& paths, const MapLevelData& level, Vector2 from, Vector2 to) {
  for (int dot = 1; dot <= kDotsPerPath; ++dot) {
    const float t = static_cast<float>(dot) / (kDotsPerPath + 1);
    const Vector2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    AddPanel(paths, "Dot", Spot(level, at, {12, 12}), kPathDot).raycastTarget = false;
  }
}

// Both sides of the map picture: two layers of the level's own picture down its whole height, the far one
// large and dark, the near one smaller and a little lighter, staggered so that no two rows line up.
void AddScenery(SceneObject& map, const MapLevelData& level, const MapLook& look) {
  SceneObject& scenery = AddBox(map, "Scenery", engine::ui::Fill());
  struct Layer {
    float size;
    float step;
    float inset;  // from the screen's edge to the picture's centre
    float shade;  // of the ground's tint
    float offset;
  };
  constexpr Layer kLayers[] = {{520, 430, 150, 0.62f, 0}, {340, 300, 70, 1.45f, 150}};
  for (const Layer& layer : kLayers) {
    const engine::Color tint{look.tint.r * layer.shade, look.tint.g * layer.shade, look.tint.b * layer.shade,
                             1};
    int row = 0;
    for (float y = layer.offset; y < level.size.y + layer.step; y += layer.step, ++row) {
      for (int side = 0; side < 2; ++side) {
        const float stagger = ((row + side) % 2) * layer.step * 0.5f;
        const float x = (side == 0 ? -1 : 1) * (kScreenWidth / 2 - layer.inset);
        AddIcon(scenery, "Tree",
                At(Anchor::Center, {x, y + stagger - level.size.y / 2}, {layer.size, layer.size}),
                look.picture, tint);
      }
    }
  }
}

const std::vector<Ref<SceneObject>>& LevelBackgrounds(const MovingDice& controller, int mapLevel) {
  const std::vector<Ref<SceneObject>>* lists[] = {&controller.allLevels_1, &controller.allLevels_2,
                                                  &controller.allLevels_3};
  return *lists[mapLevel];
}

// One map level: its picture, paths, start point and nodes.
SceneObject& BuildMapLevel(RunScene& run, SceneObject& content, int mapLevel, const MapLevelData& level,
                           std::vector<Ref<MapButtonEvent>>& nodes, Ref<SceneObject>& startPoint) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  const MapLook& look = kMapLooks[mapLevel];
  SceneObject& map = AddBox(content, "Map " + std::to_string(mapLevel + 1), engine::ui::Fill());
  // The ground spans the whole screen's width; the map's own width is where its nodes stand.
  AddPanel(map, "Ground", At(Anchor::Center, {0, 0}, {kScreenWidth, level.size.y}), look.tint).raycastTarget =
      false;
  AddScenery(map, level, look);
  AddIcon(map, "Picture", At(Anchor::Center, {0, 0}, {level.size.x * 0.9f, level.size.x * 0.9f}),
          look.picture, {1, 1, 1, 0.08f});
  SceneObject& paths = AddBox(map, "Paths", engine::ui::Fill());
  for (size_t i = 0; i < level.nodes.size(); ++i) {
    if (level.nodes[i].landing) continue;
    for (int next : level.nodes[i].next)
      AddPath(paths, level, level.nodes[i].position, level.nodes[next].position);
  }
  SceneObject& start = AddBox(map, "Start", Spot(level, level.start, {10, 10}));
  startPoint = &start;

  const auto& backgrounds = LevelBackgrounds(controller, mapLevel);
  for (size_t i = 0; i < level.nodes.size(); ++i) {
    const MapNodeData& data = level.nodes[i];
    SceneObject& spot = AddBox(map, "Spot " + std::to_string(i), Spot(level, data.position, kNodeSize));
    // A round icon button: the node's picture on a dark disc; under the pointer the whole spot grows.
    if (!data.landing) {
      AddIcon(spot, "Disc", engine::ui::Fill(-18), "Items/cellEmpty", kNodeDisc);
    }
    const std::string picture = KindPicture(data.kind);
    engine::ui::Button& button = engine::ui::AddPlainButton(spot, "Node", engine::ui::Fill(),
                                                            PictureButton(engine::Color::White(), picture));
    auto& node = button.gameObject().AddComponent<MapButtonEvent>();
    node.typeMapButton = data.kind;
    node.numberLevel = data.background;
    node.numberStage = data.stage;
    button.onClick.AddListener(controller, &MovingDice::LoadLevelEvent, &node);
    LiftOnHover(button.gameObject(), spot);
    if (data.background - 1 < static_cast<int>(backgrounds.size()))
      wiring.Set(node, "currentLevel", node.currentLevel, backgrounds[data.background - 1]);
    nodes.emplace_back(&node);
    // The landing of node 0 is where the hero stands once node 0 is played; it is no button of its own.
    if (data.landing) button.gameObject().SetActive(false);
  }
  for (size_t i = 0; i < level.nodes.size(); ++i) {
    std::vector<Ref<SceneObject>> next;
    for (int to : level.nodes[i].next) next.emplace_back(&nodes[to]->gameObject());
    if (!next.empty()) wiring.Set(*nodes[i], "nextEvents", nodes[i]->nextEvents, next);
  }
  MapButtonEvent& boss = *nodes.back();
  std::vector<Ref<SceneObject>> bosses;
  for (int b = 0; b < 3; ++b) {
    bosses.emplace_back(&AddIcon(boss, "Boss " + std::to_string(b + 1),
                                 At(Anchor::Top, {0, -150}, {190, 190}), look.bosses[b], kHearts)
                             .gameObject());
    bosses.back()->SetActive(false);
  }
  wiring.Set(boss, "bosses", boss.bosses, bosses);
  return map;
}

void BuildHeroFigure(RunScene& run, SceneObject& parent) {
  MovingDice& controller = run.controller;
  SceneObject& figure = AddBox(parent, "Hero", At(Anchor::Center, {0, 0}, {kFigureSize, kFigureSize}));
  const engine::ui::Box place = At(Anchor::Center, {44, -74}, {kFigureSize, kFigureSize});
  const auto warriors =
      AddSubClassFigures(figure, "Warrior", "warrior", RunData::kWarriorNames, place, kParchment);
  const auto mages = AddSubClassFigures(figure, "Mage", "mage", RunData::kMageNames, place, kMagic);
  run.wiring.Set(controller, "heroMap", controller.heroMap, &figure);
  run.wiring.Set(controller, "allWarriorMap", controller.allWarriorMap, warriors);
  run.wiring.Set(controller, "allMageMap", controller.allMageMap, mages);
}

void BuildMapTopBar(RunScene& run, SceneObject& screen) {
  MovingDice& controller = run.controller;
  engine::ui::Image& bar =
      AddPanel(screen, "TopBar", At(Anchor::Top, {0, 0}, {1920, kTopBarHeight}), kNightPanel);
  AddPanel(bar, "Edge", At(Anchor::Bottom, {0, 0}, {1920, 3}), kTableEdge).raycastTarget = false;
  AddIcon(bar, "GoldIcon", At(Anchor::Left, {24, 0}, {54, 54}), "Resources/gold", kGold);
  run.wiring.Set(controller, "goldTxtMap", controller.goldTxtMap,
                 &AddValueLabel(bar, "Gold", At(Anchor::Left, {88, 0}, {160, 60}), "0",
                                Title(40).Aligned(engine::ui::TextAnchor::MiddleLeft)));
  run.wiring.Set(controller, "mapLevelName", controller.mapLevelName,
                 &AddValueLabel(bar, "LevelName", At(Anchor::Center, {0, 0}, {800, 64}), "", Title(44)));
  // Leaving the run and the settings, as on the battle screen; the close button of the map looked at over a
  // level beside them.
  const std::pair<const char*, const char*> buttons[] = {{"Exit", "UI/exit"}, {"Settings", "UI/settings"}};
  void (MovingDice::*operations[])() = {&MovingDice::Exit, &MovingDice::OpenSetting};
  for (int i = 0; i < 2; ++i) {
    engine::ui::Button& button =
        AddButton(bar, buttons[i].first, At(Anchor::Right, {-24.0f - 72 * i, 0}, {60, 60}), ButtonFace(),
                  controller, operations[i]);
    AddIcon(button, "Icon", At(Anchor::Center, {0, 0}, {40, 40}), buttons[i].second, kParchment);
  }
  engine::ui::Button& close = AddButton(bar, "CloseMap", At(Anchor::Right, {-168, 0}, {64, 64}), ButtonFace(),
                                        controller, &MovingDice::CloseMap);
  AddIcon(close, "Icon", At(Anchor::Center, {0, 0}, {44, 44}), "UI/close", kParchment);
  close.gameObject().SetActive(false);
  run.wiring.Set(controller, "closeMapButton", controller.closeMapButton, &close.gameObject());
}

void BuildAmbience(RunScene& run) {
  MovingDice& controller = run.controller;
  std::vector<Ref<engine::AudioSource>> sources;
  for (const MapLook& look : kMapLooks) {
    SceneObject& object =
        engine::NewObject(std::string("Ambience ") + look.ambience, &run.controllerRoot.transform());
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(RunSceneParts::Clip(look.ambience));
    source.SetLoop(true);
    source.SetVolume(kAmbientVolume);
    sources.emplace_back(&source);
  }
  run.wiring.Set(controller, "ambientSounds", controller.ambientSounds, sources);
}

}  // namespace

void BuildMapScreen(RunScene& run) {
  MovingDice& controller = run.controller;
  engine::Wiring& wiring = run.wiring;
  const MapSet maps = MapData::Load(MapData::Path());
  MapData::Apply(maps, controller);
  controller.mapChest = KindPicture(MapButtonEvent::TypeMapButton::chest);
  controller.mapElite = KindPicture(MapButtonEvent::TypeMapButton::elite);
  controller.mapShop = KindPicture(MapButtonEvent::TypeMapButton::shop);
  controller.mapEnemie = KindPicture(MapButtonEvent::TypeMapButton::enemie);
  controller.mapLevelNames.clear();
  for (const MapLevelData& level : maps.levels) controller.mapLevelNames.push_back(level.nameKey);

  SceneObject& screen = AddBox(run.mapCanvas, "Screen", engine::ui::Fill());
  AddPanel(screen, "Night", engine::ui::Fill(), kMapNight).raycastTarget = false;
  engine::ui::Image& view =
      AddPanel(screen, "View", At(Anchor::Top, {0, kTopBarHeight}, {1920, 1080 - kTopBarHeight}), kMapNight);
  view.gameObject().AddComponent<engine::ui::Mask>();
  auto& scroller = view.gameObject().AddComponent<engine::ui::ScrollRect>();
  scroller.horizontal = false;
  scroller.vertical = true;
  const Vector2 size = maps.levels[0].size;
  SceneObject& content = AddBox(view, "Content", At(Anchor::Center, {0, 0}, size));
  scroller.content = engine::ui::RectTransform::Of(content);
  scroller.viewport = engine::ui::RectTransform::Of(view.gameObject());
  wiring.Set(controller, "contentMap", controller.contentMap, engine::ui::RectTransform::Of(content));

  std::vector<Ref<SceneObject>> pictures;
  std::vector<Ref<SceneObject>> starts(MapData::kMapLevels);
  std::vector<Ref<MapButtonEvent>>* lists[] = {&controller.eventsMap_1, &controller.eventsMap_2,
                                               &controller.eventsMap_3};
  const char* names[] = {"eventsMap_1", "eventsMap_2", "eventsMap_3"};
  for (int level = 0; level < MapData::kMapLevels; ++level) {
    std::vector<Ref<MapButtonEvent>> nodes;
    SceneObject& map = BuildMapLevel(run, content, level, maps.levels[level], nodes, starts[level]);
    map.SetActive(level == 0);
    pictures.emplace_back(&map);
    wiring.Set(controller, names[level], *lists[level], nodes);
  }
  wiring.Set(controller, "allMaps", controller.allMaps, pictures);
  wiring.Set(controller, "allMapPoints", controller.allMapPoints, starts);
  BuildHeroFigure(run, *starts[0]);
  BuildMapTopBar(run, screen);
  BuildAmbience(run);

  // Over everything of the map: the fade, black until the map has been built.
  engine::ui::Image& fade = AddPanel(run.mapCanvas, "Fade", engine::ui::Fill(), {0, 0, 0, 1});
  fade.raycastTarget = false;
  wiring.Set(controller, "loadStart", controller.loadStart, &fade);
}
