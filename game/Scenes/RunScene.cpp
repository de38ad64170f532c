// Scene 1, the run: the camera, the controller on its own root, the three canvases, the hero, the enemies
// manager, sounds, music and the object pool, the hand evaluator, the authored settings; then the screens
// and windows, each from its own builder. A data file that cannot be read or is refused fails the load.
#include "Scenes/RunScene.h"

#include <string>

#include "Scenes/HeroSettings.h"
#include "Scenes/RunSceneParts.h"
#include "Scripts/EnemiesManager.h"
#include "Scripts/EnemyData.h"
#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MusicManager.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/RunData.h"
#include "Scripts/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiBuilder.h"
#include "engine/world2d/Camera.h"

using engine::Ref;
using engine::SceneObject;
using namespace RunSceneParts;

namespace {

constexpr engine::Color kNight{0.06f, 0.05f, 0.09f, 1};
// Sets both the clips loaded per level and the number of audio sources, so every layer of a level
// has a source with the same index.
constexpr int kMusicLayers = 4;
constexpr int kOneShotVoices = 16;
// The canvases draw in this order: the battle screen, the map over it, the windows over both.
constexpr int kBattleOrder = 0;
constexpr int kMapOrder = 10;
constexpr int kWindowOrder = 20;

// Placed at z = -10, away from the enemy places, which lie at z = 0. The size comes from a
// constant shared with the other parts of the run scene.
engine::Camera& BuildCamera() {
  SceneObject& object = engine::NewObject("Main Camera");
  object.tag = "MainCamera";
  object.transform().localPosition = {0, 0, -10};
  auto& camera = object.AddComponent<engine::Camera>();
  camera.orthographicSize = kCameraSize;
  camera.backgroundColor = kNight;
  return camera;
}

// The prefab's lambda adds the components to whatever object it is given and captures nothing, so
// it can be run any number of times. Pool and manager hold the same pointer to it, as in the menu.
SoundManager& BuildSounds() {
  auto oneShot =
      std::make_shared<const engine::Prefab>(engine::Prefab{"OneShot", [](SceneObject& object) {
                                                              object.AddComponent<engine::AudioSource>();
                                                              object.AddComponent<DestroyAfterTime>();
                                                            }});
  auto& pool = engine::NewObject("Pool").AddComponent<ObjectPool>();
  ObjectPool::ObjectCache cache;
  cache.prefab = oneShot;
  cache.cacheSize = kOneShotVoices;
  pool.caches = {cache};
  auto& sounds = engine::NewObject("Sounds").AddComponent<SoundManager>();
  sounds.audioTemplate = oneShot;
  return sounds;
}

// Loads 3 * 4 = 12 clips, named by level and layer from "music_forest_0" to "music_swamp_3", and
// makes the four sources that the levels share.
MusicManager& BuildMusic() {
  SceneObject& object = engine::NewObject("Music");
  auto& music = object.AddComponent<MusicManager>();
  const char* levels[] = {"forest", "village", "swamp"};
  // Parallel to `levels`: "forest" fills mainMusic_1, "village" mainMusic_2 and "swamp"
  // mainMusic_3. A further level needs an entry in both arrays and a higher loop bound.
  std::vector<engine::AudioClipPtr>* lists[] = {&music.mainMusic_1, &music.mainMusic_2, &music.mainMusic_3};
  for (int level = 0; level < 3; ++level) {
    for (int layer = 0; layer < kMusicLayers; ++layer) {
      lists[level]->push_back(Clip(std::string("music_") + levels[level] + "_" + std::to_string(layer)));
    }
  }
  for (int layer = 0; layer < kMusicLayers; ++layer) {
    SceneObject& source = engine::NewObject("Layer " + std::to_string(layer), &object.transform());
    auto& audio = source.AddComponent<engine::AudioSource>();
    // The sources loop but start at volume 0 and get no clip here, so a freshly built run makes no
    // music until something sets them up.
    audio.SetLoop(true);
    audio.SetVolume(0);
    music.audioSources.emplace_back(&audio);
  }
  return music;
}

// The enemies' places on the field for waves of one, two and three, and where they strike the hero.
EnemiesManager& BuildEnemiesManager(MovingDice& controller, const EnemyDataSet& data,
                                    engine::Wiring& wiring) {
  SceneObject& object = engine::NewObject("Enemies");
  auto& manager = object.AddComponent<EnemiesManager>();
  // Makes an empty object under "Enemies" that serves only as a position. All markers share the
  // height kFeetY, so a caller chooses just the x.
  auto marker = [&object](const std::string& name, float x) {
    SceneObject& place = engine::NewObject(name, &object.transform());
    place.transform().localPosition = {x, kFeetY, 0};
    return Ref<SceneObject>(place);
  };
  // Each wave size has its own markers, six in all, and the number in the field's name is the
  // length of its list. Neighbours stand 3.2 apart in a wave of two (2.2 and 5.4) and 3.6 apart in
  // a wave of three.
  wiring.Set(manager, "enemiePosition_1", manager.enemiePosition_1, {marker("Place 1 of 1", 3.6f)});
  wiring.Set(manager, "enemiePosition_2", manager.enemiePosition_2,
             {marker("Place 1 of 2", 2.2f), marker("Place 2 of 2", 5.4f)});
  wiring.Set(manager, "enemiePosition_3", manager.enemiePosition_3,
             {marker("Place 1 of 3", 0.7f), marker("Place 2 of 3", 4.3f), marker("Place 3 of 3", 7.9f)});
  SceneObject& strike = engine::NewObject("Strike place", &object.transform());
  strike.transform().localPosition = {kEnemyBlowPlace.x, kEnemyBlowPlace.y, 0};
  wiring.Set(manager, "attackPos", manager.attackPos, &strike.transform());
  // The manager and the controller point at each other: this is one half, and BuildRunScene sets
  // the other from the returned reference. The controller must therefore exist first.
  wiring.Set(manager, "mainScript", manager.mainScript, &controller);
  manager.FillFromData(data);
  return manager;
}

// Single clips go through the wiring under their field's name; the last four fields take sets of
// three numbered by Clips. The name string, the field and the clip are separate arguments that the
// compiler does not compare, and some differ on purpose: `getMimic` plays "mimicBite" and
// `moveLevel` uses "enemyStep".
void SetControllerSounds(MovingDice& controller, engine::Wiring& wiring) {
  wiring.Set(controller, "windowOpen", controller.windowOpen, Clip("windowOpen"));
  wiring.Set(controller, "windowClose", controller.windowClose, Clip("windowClose"));
  wiring.Set(controller, "getGold", controller.getGold, Clip("getGold"));
  wiring.Set(controller, "click", controller.click, Clip("click"));
  wiring.Set(controller, "startBattle", controller.startBattle, Clip("startBattle"));
  wiring.Set(controller, "buySnd", controller.buySnd, Clip("buy"));
  wiring.Set(controller, "enemyDeathSnd", controller.enemyDeathSnd, Clip("enemyDeath"));
  wiring.Set(controller, "getChest", controller.getChest, Clip("chestOpen"));
  wiring.Set(controller, "getMimic", controller.getMimic, Clip("mimicBite"));
  wiring.Set(controller, "clickEventSnd", controller.clickEventSnd, Clip("clickMapNode"));
  controller.setDice = Clips("setDice", 3);
  controller.getDice = Clips("getDice", 3);
  controller.moveMap = Clips("mapStep", 3);
  controller.moveLevel = Clips("enemyStep", 3);
}

void SetEvaluatorSounds(CardResult& evaluator, engine::Wiring& wiring) {
  wiring.Set(evaluator, "drawCard", evaluator.drawCard, Clip("cardsDraw"));
  wiring.Set(evaluator, "redrawCards", evaluator.redrawCards, Clip("cardsRedraw"));
  wiring.Set(evaluator, "result", evaluator.result, Clip("handResult"));
}

}  // namespace

// Works in three stages: create the components, link them to each other, then pass them all to the
// screen builders. Creating them first matters because the links run both ways, as between the
// controller and the evaluator.
void BuildRunScene(engine::Scene& scene) {
  engine::Wiring& wiring = scene.wiring();
  // Read first: a refused file stops the load before anything is built.
  const RunSettings settings = RunData::LoadSettings(RunData::SettingsPath());
  const RelicTable relics = RunData::LoadRelics(RunData::RelicsPath());
  const EnemyDataSet enemies = EnemyData::LoadFile(EnemyData::DefaultPath());
  const HeroSettings heroSettings = HeroSettings::Load(HeroSettings::DefaultPath());

  engine::Camera& camera = BuildCamera();
  SoundManager& sounds = BuildSounds();
  MusicManager& music = BuildMusic();

  // Never hidden: the controller's routines end when its object is.
  SceneObject& root = engine::NewObject("Run");
  auto& controller = root.AddComponent<MovingDice>();
  // Sits on the same object as the controller, so the two share one lifetime and are active or
  // inactive together.
  auto& evaluator = root.AddComponent<CardResult>();
  // Only the component is made here, so that others can point at it; BuildHeroFigure gets it later
  // together with the hero's settings.
  Hero& hero = engine::NewObject("Hero").AddComponent<Hero>();

  engine::ui::Canvas& battle = engine::ui::AddCanvas("BattleCanvas", kBattleOrder);
  engine::ui::Canvas& map = engine::ui::AddCanvas("MapCanvas", kMapOrder);
  engine::ui::Canvas& windows = engine::ui::AddCanvas("WindowCanvas", kWindowOrder);

  wiring.Set(controller, "cam", controller.cam, &camera);
  wiring.Set(controller, "soundManager", controller.soundManager, &sounds);
  wiring.Set(controller, "musicManager", controller.musicManager, &music);
  wiring.Set(controller, "hero", controller.hero, &hero);
  wiring.Set(controller, "cardResult", controller.cardResult, &evaluator);
  wiring.Set(controller, "canvas", controller.canvas, &battle);
  // Unlike `canvas`, which takes the canvas component, this field takes the map canvas's
  // rectangle.
  wiring.Set(controller, "canvasMap", controller.canvasMap, engine::ui::RectTransform::Of(map.gameObject()));
  // The enemies are built inside this call, which is possible only now that the controller they
  // need exists.
  wiring.Set(controller, "enemiesManager", controller.enemiesManager,
             &BuildEnemiesManager(controller, enemies, wiring));
  SetControllerSounds(controller, wiring);
  RunData::Apply(settings, controller);
  RunData::Apply(relics, controller);

  wiring.Set(evaluator, "movingDice", evaluator.movingDice, &controller);
  wiring.Set(evaluator, "hero", evaluator.hero, &hero);
  SetEvaluatorSounds(evaluator, wiring);
  // The same settings are applied twice through overloads, once to the controller and once here to
  // the evaluator; the relics go to the controller alone.
  RunData::Apply(settings, evaluator);

  wiring.Set(hero, "soundManager", hero.soundManager, &sounds);
  wiring.Set(hero, "cam", hero.cam, &camera);

  // Filled by position, so this order has to follow the struct's members. The builders below
  // receive a controller and an evaluator that are already linked and have their settings, and
  // moving one above this point would lose that.
  RunScene run{root, controller, battle, map, windows, wiring, hero, evaluator};
  BuildHeroFigure(run, heroSettings);
  BuildBattleScreen(run);
  BuildMapScreen(run);
  BuildEventWindows(run);
  BuildEndWindow(run);
  BuildSpendingWindows(run);
  BuildRunSettingsWindow(run);
}
