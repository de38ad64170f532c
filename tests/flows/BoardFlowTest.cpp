// A battle board played by pointer input alone: a die dragged from the hand onto a cell, a button pressed,
// the bag's list scrolled by the wheel.
#include <gtest/gtest.h>

#include <string>

#include "FlowTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSpaces.h"

namespace flow_test {
namespace {

class DieView;

// A board cell that takes one die.
class DropCell : public Behaviour<DropCell> {
 public:
  Ref<DieView> die;
};

// A die's view: dragged, it follows the pointer over everything else and lets the pointer through to what
// lies under it; let go over a free cell, it sits in the cell, else it goes back to its slot.
class DieView : public Behaviour<DieView>, public ui::PointerHandler {
 public:
  Ref<SceneObject> slot;

  bool HandlesPointerEvent(ui::PointerEventType type) const override {
    return type == ui::PointerEventType::BeginDrag || type == ui::PointerEventType::Drag ||
           type == ui::PointerEventType::EndDrag;
  }

  void OnPointerEvent(ui::PointerEventType type, const ui::PointerEventData& data) override {
    ui::RectTransform& rect = *ui::RectTransform::Of(gameObject());
    ui::Image& image = *GetComponent<ui::Image>();
    switch (type) {
      case ui::PointerEventType::BeginDrag:
        transform().SetParent(&ui::Canvas::RootOf(gameObject())->transform());
        image.raycastTarget = false;
        ui::SetScreenPosition(rect, data.position);
        break;
      case ui::PointerEventType::Drag:
        ui::SetScreenPosition(rect, data.position);
        break;
      case ui::PointerEventType::EndDrag: {
        image.raycastTarget = true;
        DropCell* cell = data.hit ? data.hit->GetComponent<DropCell>() : nullptr;
        if (cell && cell->die) cell = nullptr;
        if (cell) cell->die = this;
        SceneObject& home = cell ? cell->gameObject() : *slot;
        transform().SetParent(&home.transform());
        ui::SetScreenPosition(rect, ui::ScreenPointOf(home.transform()));
        break;
      }
      default:
        break;
    }
  }
};

// At 1280 x 720 (canvas scale 2/3): the hand hangs from the bottom left, the board from the top centre, the
// play button from the bottom right and the bag from the right edge, each with anchors of its own.
struct BoardScene : FlowScene {
  SceneObject& hand =
      Box("Hand", {.anchor = {0, 0}, .position = {100, 100}, .size = {600, 160}, .pivot = {0, 0}});
  SceneObject& slot = Box("Slot0", {.anchor = {0, 0.5f}, .position = {100, 0}, .size = {120, 120}}, &hand);
  SceneObject& dieObject = Box("Die", {.anchor = {0.5f, 0.5f}, .position = {}, .size = {100, 100}}, &slot);
  DieView& die = dieObject.AddComponent<DieView>();
  SceneObject& board = Box("Board", {.anchor = {0.5f, 1}, .position = {0, -300}, .size = {800, 200}});
  DropCell& cell0 = Box("Cell0", {.anchor = {0.5f, 0.5f}, .position = {-200, 0}, .size = {140, 140}}, &board)
                        .AddComponent<DropCell>();
  DropCell& cell1 = Box("Cell1", {.anchor = {0.5f, 0.5f}, .position = {200, 0}, .size = {140, 140}}, &board)
                        .AddComponent<DropCell>();
  SceneObject& playObject = Box("Play", {.anchor = {1, 0}, .position = {-200, 150}, .size = {240, 100}});
  int plays = 0;

  BoardScene() {
    die.slot = &slot;
    playObject.AddComponent<ui::Button>().onClick.AddListener([this] { ++plays; });
  }
};

void ExpectAt(const SceneObject& object, Vector2 screen, const std::string& what) {
  const Vector2 at = ui::ScreenPointOf(object.transform());
  EXPECT_NEAR(at.x, screen.x, 1e-2) << what;
  EXPECT_NEAR(at.y, screen.y, 1e-2) << what;
}

TEST(BoardFlow, ADieDraggedFromTheHandSitsUnderThePointerAndLandsOnACell) {
  BoardScene scene;
  TestPlayer& player = scene.player;
  const Vector2 slotCentre = ui::ScreenPointOf(scene.slot.transform());

  // Held and moved over nothing: it stays under the pointer, and goes home when let go there.
  player.MoveTo("Canvas/Hand/Slot0/Die");
  player.Press();
  player.MoveTo(Vector2{280, 190});
  player.MoveTo(Vector2{300, 200});
  EXPECT_EQ(scene.dieObject.parent(), &scene.canvasObject);
  ExpectAt(scene.dieObject, {300, 200}, "while dragged");
  player.Release();
  EXPECT_EQ(scene.dieObject.parent(), &scene.slot);
  ExpectAt(scene.dieObject, slotCentre, "back in its slot");

  player.Drag("Canvas/Hand/Slot0/Die", "Canvas/Board/Cell1", 12);
  EXPECT_EQ(scene.dieObject.parent(), &scene.cell1.gameObject());
  EXPECT_EQ(scene.cell1.die.get(), &scene.die);
  EXPECT_FALSE(scene.cell0.die);
  ExpectAt(scene.dieObject, ui::ScreenPointOf(scene.cell1.transform()), "in the cell");

  player.Click("Canvas/Play");
  EXPECT_EQ(scene.plays, 1);
}

TEST(BoardFlow, TheBagsListScrollsByTheWheel) {
  BoardScene scene;
  SceneObject& bag = scene.Box("Bag", {.anchor = {1, 0.5f}, .position = {-250, 100}, .size = {300, 300}});
  SceneObject& viewport =
      scene.Box("Viewport", {.anchor = {0.5f, 0.5f}, .position = {}, .size = {300, 300}}, &bag);
  viewport.AddComponent<ui::Mask>();
  SceneObject& content =
      scene.Box("Content", {.anchor = {0.5f, 1}, .position = {}, .size = {300, 1000}, .pivot = {0.5f, 1}},
                &viewport, false);
  for (int row = 0; row < 10; ++row) {
    scene.Box("Item" + std::to_string(row),
              {.anchor = {0.5f, 1},
               .position = {0, -100.0f * static_cast<float>(row)},
               .size = {300, 100},
               .pivot = {0.5f, 1}},
              &content);
  }
  auto& scroll = bag.AddComponent<ui::ScrollRect>();
  scroll.viewport = ui::RectTransform::Of(viewport);
  scroll.content = ui::RectTransform::Of(content);
  scroll.horizontal = false;
  scene.test.Frame();
  const Vector2 before = ui::ScreenPointOf(scene.test.Get("Canvas/Bag/Viewport/Content/Item1").transform());

  // Two notches towards the player show what lies below: the list rises by two steps of 40 canvas units.
  scene.player.Scroll("Canvas/Bag/Viewport/Content/Item1", {0, -2});
  const Vector2 after = ui::ScreenPointOf(scene.test.Get("Canvas/Bag/Viewport/Content/Item1").transform());
  EXPECT_NEAR(after.x, before.x, 1e-3);
  EXPECT_NEAR(after.y - before.y, 80 * 2.0f / 3.0f, 1e-2);
  EXPECT_NEAR(scroll.normalizedPosition().y, 1 - 80.0f / 700.0f, 1e-4);
}

}  // namespace
}  // namespace flow_test
