/*
 * Connects the "Player" actions to listener objects. Each registration method builds a fresh table
 * of actions and callbacks and passes the listener to it, while the lasting list of listeners
 * stays in the wrapper.
 */
#include "MyControl/MyControlPlayerActions.h"

#include <stdexcept>

#include "MyControl/MyControlCallbackHooks.h"

namespace {

using Hooks = MyControlCallbackHooks<MyControl::IPlayerActions, 13>;

// The two lists are matched by position, so both must keep the same order. The callbacks all have
// one signature, so the compiler would accept a swapped pair.
Hooks HooksOf(const MyControl::PlayerActions& view) {
  using I = MyControl::IPlayerActions;
  return Hooks{{&view.Move(), &view.Look(), &view.Attack(), &view.Interact(), &view.Crouch(), &view.Jump(),
                &view.Previous(), &view.Next(), &view.Sprint(), &view.ClickMouseLeft(), &view.Touch(),
                &view.TouchPosition(), &view.ClickMouseRight()},
               {&I::OnMove, &I::OnLook, &I::OnAttack, &I::OnInteract, &I::OnCrouch, &I::OnJump,
                &I::OnPrevious, &I::OnNext, &I::OnSprint, &I::OnClickMouseLeft, &I::OnTouch,
                &I::OnTouchPosition, &I::OnClickMouseRight}};
}

}  // namespace

engine::InputActionMap& MyControl::PlayerActions::Get() const {
  if (wrapper->playerMap == nullptr) throw std::logic_error("MyControl used after Dispose");
  return *wrapper->playerMap;
}

void MyControl::PlayerActions::AddCallbacks(IPlayerActions* instance) const {
  HooksOf(*this).Add(wrapper->playerCallbacks, instance);
}

// Unlike its siblings, this passes no list, so playerCallbacks is not handed over for change.
void MyControl::PlayerActions::UnregisterCallbacks(IPlayerActions* instance) const {
  HooksOf(*this).Unregister(instance);
}

void MyControl::PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
  HooksOf(*this).Remove(wrapper->playerCallbacks, instance);
}

void MyControl::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
  HooksOf(*this).Set(wrapper->playerCallbacks, instance);
}
