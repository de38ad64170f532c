/*
 * Asks for the quit in the frame Escape goes down, not while it is held.
 */
#include "TitleKeys.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"

void TitleKeys::Update() {
  if (engine::InputSystem::Main().keyboard().key("escape").wasPressedThisFrame) engine::Application::Quit();
}
