#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class TweenRunner;

// One running animation of a value from its value at the start to an end value.
class Tween {
 public:
  bool IsActive() const { return !finished_ && !killed_; }
  bool IsComplete() const { return finished_; }
  const Object* target() const { return target_; }

 private:
  friend class TweenRunner;
  friend class TweenHandle;

  const Object* target_ = nullptr;
  std::weak_ptr<char> targetToken_;
  float duration_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  Ease ease_ = kDefaultEase;
  bool unscaled_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  bool callbackPending_ = false;
  std::function<void()> begin_;             // captures the start value
  std::function<void(float eased)> apply_;  // applies eased progress 0..1
  std::function<void()> onComplete_;
};

// What a tween's creator holds: set the ease, the delay, the completion callback, or kill it.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Runs on unscaled time, unaffected by the time scale.
  TweenHandle& SetUpdate(bool unscaledTime);
  TweenHandle& OnComplete(std::function<void()> callback);
  // Stops the tween where it is; with complete it jumps to the end and calls back first.
  void Kill(bool complete = false);
  bool IsActive() const { return tween_ && tween_->IsActive(); }
  bool IsComplete() const { return tween_ && tween_->IsComplete(); }

 private:
  std::shared_ptr<Tween> tween_;
};

}  // namespace engine
