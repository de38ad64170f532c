// Creation, the set-up before the first frame and the frame of the run controller.
#include "Scripts/MovingDice/MovingDice.h"

#include <exception>
#include <string>

#include "MyControl/MyControl.h"
#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kGypsySlots = 3;

void Activate(engine::SceneObject* object) {
  if (object) object->SetActive(true);
}

}  // namespace

MovingDice::OwnedControls::OwnedControls() = default;
// Copies nothing on purpose: the new object stays empty until its own Create runs.
MovingDice::OwnedControls::OwnedControls(const OwnedControls&) {}
MovingDice::OwnedControls::~OwnedControls() = default;

void MovingDice::OwnedControls::Create() {
  controls_ = std::make_unique<MyControl>();
}

void MovingDice::Awake() {
  // Shows the stored gold on both labels and stores it again.
  AddGold(0);
  try {
    // If this throws, controls stays empty, and the checks in OnEnable and OnDisable skip it.
    controls.Create();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("the run controller has no input actions: ") + error.what());
  }
}

void MovingDice::OnEnable() {
  if (controls) controls->Enable();
}

void MovingDice::OnDisable() {
  if (controls) controls->Disable();
}

void MovingDice::Start() {
  // Taken before a level can change valueMana, so SetUpManaForLevel has an unmodified base to
  // start from.
  baseMana = valueMana;
  startChipsCountCur = startChipsCount;
  SubscribeInput();
  // Snapshots of the full slot lists: SetUpHandSlotsForLevel trims the working lists and rebuilds
  // them from these.
  allDiceStart = allDice;
  allDiceCostStart = allDiceCost;
  // -1 names no record, so fusion slots 0 to 2 start the scene empty.
  for (int slot = 0; slot < kGypsySlots; ++slot) StoredKeys::Set(StoredKeys::UpgradeGypsy(slot), -1);
  if (hero) Activate(&hero->gameObject());
  if (canvas) Activate(&canvas->gameObject());
  if (canvasMap) Activate(&canvasMap->gameObject());
  // Started last, once the snapshots are taken and the canvases are active.
  StartRoutine(BuildMapRoutine());
}

void MovingDice::Update() {
  PointerStep();
}
