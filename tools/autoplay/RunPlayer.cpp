/*
 * Drives a run from the menu scene to its report. Play loops over one decision at a time: it lets
 * a new scene settle, names the screen, and hands over to the menu's or the run's step. A step
 * that acted runs its own frames while it waits for the answer; one that found nothing costs a
 * single idle frame, and enough idle time in a row ends the run as stuck. Frame is the one place
 * where the host's clock moves here, so the frame count, the game time, the gold earned and the
 * invariants stay in step. Start must have set up store, scenes and helpers before the first
 * frame.
 */
#include "RunPlayer.h"

#include <filesystem>
#include <iostream>
#include "HeadlessHost.h"

#include "Scenes/GameScenes.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/SpendingViews.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/PlatformService.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"
#include "engine/ui/RectTransform.h"

namespace autoplay {
using SpendingViews::IsShown;
namespace {

constexpr int kMenuScene = 0;
constexpr int kRunScene = 1;
// A screen on which nothing changes for this long, with nothing the player can press, is a stuck run.
constexpr double kStuckSeconds = 120;
// After a press, the time the screen is given to answer (windows open in a few tenths).
constexpr double kSettleSeconds = 0.4;
// How long a new scene is looked at before the first press.
constexpr double kLookSeconds = 1;

// The sheets are the same for every run of the process: read once.
void LoadSheetsOnce(const std::string& language) {
  static bool loaded = false;
  if (!loaded) {
    engine::Localization::Reset();
    engine::Localization::LoadFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
    loaded = true;
  }
  // Outside the guard, because runs of one process share the sheets but may differ in language.
  engine::Localization::SetLanguage(language);
}

}  // namespace

const char* RunResultName(RunResult result) {
  switch (result) {
    case RunResult::won:
      return "won";
    case RunResult::lost:
      return "lost";
    case RunResult::stuck:
      return "stuck";
    case RunResult::failed:
      return "failed";
  }
  return "?";
}

// host_ is taken from ownedHost_, so ownedHost_ has to stay declared before it in the class:
// members are initialised in that order.
RunPlayer::RunPlayer(const RunOptions& options)
    : options_(options),
      ownedHost_(std::make_unique<HeadlessHost>(options.seed, options.step)),
      host_(ownedHost_.get()),
      random_(options.seed) {
  Start();
}

RunPlayer::RunPlayer(const RunOptions& options, PlayHost& host)
    : options_(options), host_(&host), random_(options.seed) {
  Start();
}

void RunPlayer::Start() {
  PlayHost& host = *host_;
  const RunOptions& options = options_;
  // The host's step wins over the one asked for, since game time and waits are counted with it.
  // The options reference above names the same object and sees the change.
  options_.step = host.step();
  engine::Log::SetEcho(options.verbose);
  engine::Log::Clear();
  LoadSheetsOnce(options.language);
  engine::SaveStore::ResetForTests();
  auto configuration = engine::SaveStoreConfiguration::Default(host.dataFolder());
  // A run's save lives as long as the run: the disk's promise is not what is being played.
  configuration.syncToDisk = false;
  engine::SaveStore::Start(configuration);
  // As a player who chose the language in the settings.
  StoredKeys::Set(StoredKeys::Language, options.language);
  engine::Random::InitState(options.seed);
  // Both lambdas hold this, which is why the player cannot be copied. The screen name is worked
  // out only when a new breach is written down.
  invariants_ = std::make_unique<RunInvariants>(options.seed, [this] { return ScreenName(); });
  // Hands moves the clock through the player's Frame, so the frames of a click or a drag are
  // counted and checked too.
  hands_ = std::make_unique<Hands>(host, [this] { Frame(); });
  report_.seed = options.seed;
  RegisterGameScenes(host.world());
  host.world().LoadSceneNow(kMenuScene);
}

RunPlayer::~RunPlayer() {
  // The hands go before the host they were built on. On a caller's host ownedHost_ is null, its
  // reset does nothing, and the host lives on.
  hands_.reset();
  ownedHost_.reset();
  engine::SaveStore::ResetForTests();
  engine::Log::Clear();
}

void RunPlayer::Frame() {
  host_->Frame();
  ++frame_;
  report_.gameTime += options_.step;
  invariants_->Check(Controller(), frame_);
  if (MovingDice* controller = Controller()) {
    // Adds up rises only, so spending does not lower it: gold going 0, 10, 25, 5, 12 earns 10 + 15
    // + 7 = 32.
    if (controller->gold > lastGold_) report_.goldEarned += controller->gold - lastGold_;
    lastGold_ = controller->gold;
  }
}

void RunPlayer::Wait(double seconds) {
  // The margin absorbs rounding: ten steps of 0.1 add up to just under 1, and without it a wait of
  // 1 second would run an eleventh frame.
  for (double waited = 0; waited < seconds - 1e-9; waited += options_.step) Frame();
}

// Null outside the run scene and while that scene has no "Run" object, so callers have to test it.
// Ask again after frames have passed rather than keep the pointer, as a scene change ends its
// life.
MovingDice* RunPlayer::Controller() const {
  if (SceneIndex() != kRunScene) return nullptr;
  engine::SceneObject* run = Find("Run");
  return run ? run->GetComponent<MovingDice>() : nullptr;
}

int RunPlayer::SceneIndex() const {
  return host_->world().activeScene().buildIndex();
}

engine::SceneObject* RunPlayer::Find(const std::string& path) const {
  return host_->world().activeScene().Find(path);
}

void RunPlayer::Note(const std::string& text) {
  if (options_.verbose)
    std::cerr << "[" << options_.seed << " " << frame_ << " " << ScreenName() << "] " << text << "\n";
}

// True means the press was made and the settle time has passed, not that the game did what was
// wanted. The frames run here can change the scene, so a caller should not rely on earlier object
// pointers afterwards.
bool RunPlayer::ClickObject(engine::SceneObject& object, const std::string& what) {
  if (!hands_->CanReach(object)) return false;
  Note("click " + what);
  if (!hands_->Click(object)) return false;
  Wait(kSettleSeconds);
  return true;
}

bool RunPlayer::ClickPath(const std::string& path) {
  engine::SceneObject* object = Find(path);
  return object && ClickObject(*object, path);
}

bool RunPlayer::ClickIn(const engine::Ref<engine::SceneObject>& window, const std::string& path) {
  if (!window) return false;
  engine::SceneObject* object = window->Find(path);
  return object && ClickObject(*object, window->name + "/" + path);
}

std::string RunPlayer::ScreenName() {
  if (SceneIndex() == kMenuScene) {
    // The hero selection slides in over the menu: it is the screen once its start button can be pressed.
    const engine::SceneObject* start = Find("Canvas/HeroSelect/Panel/StartRaid");
    // hands_ is tested because it is still null during part of Start.
    return start && hands_ && hands_->CanReach(*start) ? "hero-select" : "menu";
  }
  const MovingDice* c = Controller();
  if (!c) return "loading";
  // Order decides when several windows are shown, as the first match names the screen. The
  // confirmations stand ahead of the shop or reward they open over.
  const std::pair<const engine::Ref<engine::SceneObject>*, const char*> windows[] = {
      {&c->windowIsRealyBuy, "confirm-buy-die"},
      {&c->windowIsRealyRelic, "confirm-relic"},
      {&c->windowIsRealyRelicBuy, "confirm-buy-relic"},
      {&c->windowIsRealyTake, "confirm-take"},
      {&c->windowIsRealyUpgrade, "upgrade"},
      {&c->windowSmithUpgrade, "smith-upgrade"},
      {&c->windowWitchUpgrade, "witch-delete"},
      {&c->windowAllDice, "deck"},
      {&c->windowGypsyUpgrade, "fusion"},
      {&c->windowSmith, "smith"},
      {&c->windowWitch, "witch"},
      {&c->windowGypsy, "gypsy"},
      {&c->windowTakeDice, "free-dice"},
      {&c->windowRewardRelic, "relic-offer"},
      {&c->windowReward, "reward"},
      {&c->windowShop, "shop"},
      {&c->windowSetting, "settings"},
      {&c->windowCollection, "collection"},
  };
  if (c->hero && IsShown(c->hero->windowLose)) return "end";
  for (const auto& [window, name] : windows) {
    if (IsShown(*window)) return name;
  }
  if (c->canvasMap && c->canvasMap->gameObject().activeInHierarchy()) return "map";
  switch (c->fightPhase) {
    case MovingDice::FightPhase::notFight:
      return "level";
    case MovingDice::FightPhase::round:
      return "round";
    case MovingDice::FightPhase::enemiesTurn:
      return "enemies-turn";
    case MovingDice::FightPhase::fightOver:
      return "fight-over";
    default:
      return "fight";
  }
}

bool RunPlayer::ActInMenu() {
  if (ended_) return false;
  // Each press fails harmlessly when its button cannot be reached, so the list runs from what lies
  // on top to what lies beneath: settings, hero selection, then the menu's own buttons.
  if (ClickPath("Canvas/SettingsWindow/Panel/Content/Close")) return true;
  if (ClickPath("Canvas/HeroSelect/Panel/StartRaid")) return true;
  return ClickPath(options_.tutorial ? "Canvas/Runs/Tutorial" : "Canvas/Runs/NewRun");
}

bool RunPlayer::ActInRun() {
  MovingDice* controller = Controller();
  if (!controller) return false;
  // The first step that acts ends the turn, and the next turn looks at the screen afresh. The
  // tutorial and the windows come before the map, the fight and the field because they can cover
  // them.
  if (ActOnTutorial()) return true;
  if (ActInWindows()) return true;
  if (ActOnMap()) return true;
  if (ActInFight()) return true;
  return ActOnField();
}

void RunPlayer::FinishRun(bool won) {
  report_.result = won ? RunResult::won : RunResult::lost;
  // Where the run ended, before the menu clears the stored run.
  report_.mapLevel = StoredKeys::Get(StoredKeys::MapLevel);
  report_.node = StoredKeys::Get(StoredKeys::MapPosHero);
  // From here Play stops at the menu scene, and keeps the map level and node stored above instead
  // of reading them again.
  ended_ = true;
}

RunReport RunPlayer::Play() {
  double still = 0;
  int lastScene = -1;
  double lookUntil = 0;
  while (report_.gameTime < options_.limitSeconds) {
    const int scene = SceneIndex();
    if (ended_ && scene == kMenuScene) break;
    // A player looks at a new scene before pressing: its layout settles in its first moments.
    if (scene != lastScene) {
      lastScene = scene;
      lookUntil = report_.gameTime + kLookSeconds;
    }
    // These frames do not count as idle time, but they do count towards the time limit.
    if (report_.gameTime < lookUntil) {
      Frame();
      continue;
    }
    const std::string screen = ScreenName();
    if (screen != lastScreen_) {
      Note("screen");
      lastScreen_ = screen;
    }
    bool acted = false;
    try {
      acted = scene == kMenuScene ? ActInMenu() : ActInRun();
    } catch (const std::exception& error) {
      // Uses the screen named before the step, since the exception may have come halfway through a
      // change.
      report_.failures.push_back("seed " + std::to_string(options_.seed) + " frame " +
                                 std::to_string(frame_) + " screen " + screen + ": " + error.what());
      report_.result = RunResult::failed;
      break;
    }
    if (acted) {
      // Only unbroken idleness counts: a single action after 119 idle seconds starts the count
      // again.
      still = 0;
      continue;
    }
    Frame();
    still += options_.step;
    // At a step of 0.5, 240 idle frames make exactly 120 seconds and pass; the next one ends the
    // run.
    if (still > kStuckSeconds) {
      report_.stuckOn = screen;
      break;
    }
  }
  if (!ended_ && report_.result != RunResult::failed) {
    report_.result = RunResult::stuck;
    // An empty name means the loop ended on the time limit and not on the idle limit.
    if (report_.stuckOn.empty()) report_.stuckOn = ScreenName() + " (time limit)";
  }
  if (!ended_) {
    report_.mapLevel = StoredKeys::Get(StoredKeys::MapLevel);
    report_.node = StoredKeys::Get(StoredKeys::MapPosHero);
  }
  for (const std::string& failure : invariants_->failures()) report_.failures.push_back(failure);
  // A breach turns even a won run into a failed one. A stuck run stays stuck, with its breaches
  // still listed.
  if (!report_.failures.empty() && report_.result != RunResult::stuck) report_.result = RunResult::failed;
  report_.clearedLevel1 = report_.bossesBeaten >= 1;
  return report_;
}

RunReport PlayRun(const RunOptions& options) {
  RunPlayer player(options);
  return player.Play();
}

// The host must outlive the call; the player only borrows it.
RunReport PlayRun(const RunOptions& options, PlayHost& host) {
  RunPlayer player(options, host);
  return player.Play();
}

}  // namespace autoplay
