#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

// A loading label that cycles through its text with none, one, two and three trailing " .", 0.2 s each.
// The text is taken at its first frame, after the label's own translation; shown again after being hidden,
// the label starts its cycle again from that text.
class Loading : public engine::Behaviour<Loading> {
 public:
  static constexpr float kStepSeconds = 0.2f;
  static constexpr int kDots = 3;
  static constexpr const char* kDot = " .";

  engine::Ref<engine::ui::Text> label;
  std::string baseText;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine CycleRoutine();

  bool started_ = false;
};
