#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

struct DropdownOption {
  std::string text;
  std::string image;  // sprite name, may be empty
};

// A choice among options: the caption shows the chosen one; a click opens a list of them over the canvas,
// with a transparent blocker behind it that closes it when the pointer clicks anywhere else.
//
// The value is always a valid index (0 with no options): a value outside the options is brought to the
// nearest one, with a warning. Every change of the value, from code or from the list, calls
// `onValueChanged` once; setting the value it already has calls nothing.
class Dropdown : public Behaviour<Dropdown, Selectable> {
 public:
  std::vector<DropdownOption> options;
  UiEvent<int> onValueChanged;
  Ref<Text> captionText;
  Ref<Image> captionImage;

  // The look of the opened list. Item height 0 takes the dropdown's own height; font size 0 and an empty font
  // take the caption's.
  std::string listSprite;
  Color listColor = Color::White();
  std::string itemSprite;
  Color itemColor = Color::White();
  Color itemTextColor = Color::Black();
  std::string itemFont;
  int itemFontSize = 0;
  float itemHeight = 0;

  int value() const { return value_; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // Shows the chosen option in the caption (empty with no options).
  void RefreshShownValue();
  void AddOptions(const std::vector<std::string>& texts);
  // Removes every option; the value becomes 0 without calling the listeners.
  void ClearOptions();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(open_.list); }
  // The opened list (children "Item 0: <text>", ...), while it is open.
  SceneObject* list() const { return open_.list.get(); }
  // What a click on an item of the list does: choose it and close the list.
  void SelectOption(int index);

  bool HandlesPointerEvent(PointerEventType type) const override;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnWidgetPointer(PointerEventType type, const PointerEventData& data) override;

 private:
  void Set(int value, bool notify);

  // The list of the open dropdown; a copy of the dropdown starts closed.
  struct OpenList {
    Ref<SceneObject> list;
    Ref<SceneObject> blocker;
    OpenList() = default;
    OpenList(const OpenList&) {}
    OpenList& operator=(const OpenList&) { return *this; }
  };

  int value_ = 0;
  OpenList open_;
};

}  // namespace engine::ui
