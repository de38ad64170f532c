#include "Scripts/Help/Loading.h"

void Loading::Start() {
  label = GetComponent<engine::ui::Text>();
  if (!label) return;
  baseText = label->text;
  started_ = true;
  StartRoutine(CycleRoutine());
}

// Hiding the label ends its routine; without this it would show again frozen on some dots.
void Loading::OnEnable() {
  if (started_) StartRoutine(CycleRoutine());
}

engine::Routine Loading::CycleRoutine() {
  while (true) {
    if (label) label->text = baseText;
    co_await engine::Wait(kStepSeconds);
    for (int dot = 0; dot < kDots; ++dot) {
      if (label) label->text += kDot;
      co_await engine::Wait(kStepSeconds);
    }
  }
}
