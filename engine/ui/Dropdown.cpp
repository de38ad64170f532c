/*
 * Keeps a chosen index in step with its caption and builds the pop-up list from plain UI objects.
 * Show measures the dropdown in canvas units, then creates a blocker and a list directly under the
 * root canvas. The buttons in them call back into Hide and SelectOption. Changes of value go
 * through Set, apart from ClearOptions, which resets the value itself. Hide also runs on disable
 * and destroy, because the list is not a child of the dropdown and would outlive it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"

namespace engine::ui {

void Dropdown::Set(int value, bool notify) {
  // The size is cast before the subtraction, so an empty list gives -1 and then 0, not a huge
  // unsigned number. With three options a value of 5 becomes 2.
  const int last = std::max(0, static_cast<int>(options.size()) - 1);
  const int next = std::clamp(value, 0, last);
  if (next != value) {
    Log::Warning("dropdown '" + gameObject().Path() + "' has no option " + std::to_string(value) +
                 "; it shows " + std::to_string(next));
  }
  if (next == value_) return;
  // Stored before the caption and the listeners are touched, so a listener that reads the value
  // sees the new one, and one that sets the same value again returns early.
  value_ = next;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int value) {
  Set(value, true);
}
void Dropdown::SetValueWithoutNotify(int value) {
  Set(value, false);
}

void Dropdown::RefreshShownValue() {
  // The options are public and can shrink without the value being adjusted, so the index is
  // checked before use.
  const bool any = value_ >= 0 && value_ < static_cast<int>(options.size());
  if (Text* caption = captionText.get()) caption->text = any ? options[value_].text : "";
  if (Image* image = captionImage.get()) {
    image->sprite = any ? options[value_].image : "";
    image->SetEnabled(!image->sprite.empty());
  }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options.push_back({text, ""});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SelectOption(int index) {
  // Choosing the option already shown calls no listener, but the list still closes.
  SetValue(index);
  Hide();
}

bool Dropdown::HandlesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::Click || Selectable::HandlesPointerEvent(type);
}

void Dropdown::OnWidgetPointer(PointerEventType type, const PointerEventData&) {
  if (type == PointerEventType::Click && IsInteractable()) Show();
}

void Dropdown::Start() {
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnDestroy() {
  Hide();
}

void Dropdown::Show() {
  // Opening twice would overwrite the references to the first list and blocker, and Hide could no
  // longer remove them.
  if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
  Canvas* canvas = Canvas::RootOf(gameObject());
  const RectTransform* own = RectTransform::Of(gameObject());
  if (!canvas || !own) {
    Log::Warning("dropdown '" + gameObject().Path() + "' is not on a canvas; its list cannot open");
    return;
  }
  Transform& canvasTransform = canvas->transform();
  RectTransform& canvasRect = EnsureRect(canvas->gameObject());
  // Subtracting this minimum moves the origin to the canvas's bottom left corner, which the list's
  // {0, 0} anchors also count from.
  const Vector2 canvasMin = canvasRect.rect().min();

  // The dropdown's corners in canvas units, measured from the canvas's bottom left.
  const auto corners = own->WorldCorners();
  // Starts inside out, so the first corner replaces both bounds. Taking all corners also covers a
  // rotated dropdown, by its bounding box.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vector3& corner : corners) {
    const Vector2 local = canvasTransform.InverseTransformPoint(corner).xy() - canvasMin;
    lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
    hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
  }
  const float rowHeight = itemHeight > 0 ? itemHeight : hi.y - lo.y;
  const float width = hi.x - lo.x;
  const float height = rowHeight * static_cast<float>(options.size());

  // Created before the list, so that the list lies over it and takes clicks on items first.
  SceneObject& blocker = NewUiObject("Blocker", &canvasTransform);
  RectTransform& blockerRect = *RectTransform::Of(blocker);
  blockerRect.SetAnchors({0, 0}, {1, 1});
  blockerRect.SetSizeDelta({0, 0});
  blockerRect.SetAnchoredPosition({0, 0});
  Image& blockerImage = blocker.AddComponent<Image>();
  // The image is there to catch the pointer, not to be seen.
  blockerImage.color = Color::Clear();
  Button& blockerButton = blocker.AddComponent<Button>();
  blockerButton.transition = SelectableTransition::None;
  blockerButton.onClick.AddListener(*this, &Dropdown::Hide);

  SceneObject& list = NewUiObject("Dropdown List", &canvasTransform);
  RectTransform& listRect = *RectTransform::Of(list);
  listRect.SetAnchors({0, 0}, {0, 0});
  listRect.SetSizeDelta({width, height});
  // Below the dropdown, or above it when there is no room below.
  if (lo.y - height >= 0) {
    listRect.SetPivot({0, 1});
    listRect.SetAnchoredPosition({lo.x, lo.y});
  } else {
    listRect.SetPivot({0, 0});
    listRect.SetAnchoredPosition({lo.x, hi.y});
  }
  Image& listImage = list.AddComponent<Image>();
  listImage.sprite = listSprite;
  listImage.color = listColor;

  const Text* caption = captionText.get();
  for (size_t i = 0; i < options.size(); ++i) {
    const int index = static_cast<int>(i);
    SceneObject& item = NewUiObject("Item " + std::to_string(i) + ": " + options[i].text, &list.transform());
    RectTransform& itemRect = *RectTransform::Of(item);
    itemRect.SetAnchors({0, 1}, {1, 1});
    itemRect.SetPivot({0.5f, 1});
    itemRect.SetSizeDelta({0, rowHeight});
    // Rows hang from the list's top edge: with rows of 40, item 2 sits at -80.
    itemRect.SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
    Image& itemImage = item.AddComponent<Image>();
    itemImage.sprite = itemSprite;
    itemImage.color = itemColor;
    Button& itemButton = item.AddComponent<Button>();
    // The index is bound to the listener here, so each item's button passes its own position to
    // SelectOption.
    itemButton.onClick.AddListener(*this, &Dropdown::SelectOption, index);

    SceneObject& label = NewUiObject("Item Label", &item.transform());
    RectTransform& labelRect = *RectTransform::Of(label);
    labelRect.SetAnchors({0, 0}, {1, 1});
    // Stretched anchors make this a difference from the parent's size: the label is 20 units
    // narrower than its item.
    labelRect.SetSizeDelta({-20, 0});
    labelRect.SetAnchoredPosition({0, 0});
    Text& text = label.AddComponent<Text>();
    text.text = options[i].text;
    text.font = !itemFont.empty() ? itemFont : (caption ? caption->font : "");
    text.fontSize = itemFontSize > 0 ? itemFontSize : (caption ? caption->fontSize : text.fontSize);
    text.color = itemTextColor;
    text.alignment = TextAnchor::MiddleLeft;
    text.raycastTarget = false;
  }
  // IsExpanded looks at this reference, so the dropdown counts as open from here on.
  open_.list = &list;
  open_.blocker = &blocker;
}

void Dropdown::Hide() {
  // Emptied references make a repeated call harmless, as when destruction follows disabling.
  for (Ref<SceneObject>* part : {&open_.list, &open_.blocker}) {
    if (SceneObject* object = part->get()) {
      // Deactivation needs no world, so the part disappears even when there is none left to
      // destroy it.
      object->SetActive(false);
      if (World::HasCurrent()) World::Current().Destroy(*object);
    }
    *part = nullptr;
  }
}

}  // namespace engine::ui
