/*
 * Ties the "UI" actions to the objects that listen to them. A table pairing actions with callbacks
 * is rebuilt for each call and then dropped, and what must last between calls lives in the
 * wrapper's uiCallbacks.
 */
#include "MyControl/MyControlUIActions.h"

#include <stdexcept>

#include "MyControl/MyControlCallbackHooks.h"

namespace {

using Hooks = MyControlCallbackHooks<MyControl::IUIActions, 10>;

// An action and its callback share the same index, for example Submit and OnSubmit at 1. A new
// action needs an entry at the same place in both lists and a higher count in Hooks.
Hooks HooksOf(const MyControl::UIActions& view) {
  using I = MyControl::IUIActions;
  return Hooks{
      {&view.Navigate(), &view.Submit(), &view.Cancel(), &view.Point(), &view.Click(), &view.RightClick(),
       &view.MiddleClick(), &view.ScrollWheel(), &view.TrackedDevicePosition(),
       &view.TrackedDeviceOrientation()},
      {&I::OnNavigate, &I::OnSubmit, &I::OnCancel, &I::OnPoint, &I::OnClick, &I::OnRightClick,
       &I::OnMiddleClick, &I::OnScrollWheel, &I::OnTrackedDevicePosition, &I::OnTrackedDeviceOrientation}};
}

}  // namespace

engine::InputActionMap& MyControl::UIActions::Get() const {
  if (wrapper->uiMap == nullptr) throw std::logic_error("MyControl used after Dispose");
  return *wrapper->uiMap;
}

void MyControl::UIActions::AddCallbacks(IUIActions* instance) const {
  HooksOf(*this).Add(wrapper->uiCallbacks, instance);
}

void MyControl::UIActions::UnregisterCallbacks(IUIActions* instance) const {
  HooksOf(*this).Unregister(instance);
}

void MyControl::UIActions::RemoveCallbacks(IUIActions* instance) const {
  HooksOf(*this).Remove(wrapper->uiCallbacks, instance);
}

void MyControl::UIActions::SetCallbacks(IUIActions* instance) const {
  HooksOf(*this).Set(wrapper->uiCallbacks, instance);
}
