#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class TweenRunner;

// One running animation of a value from its value at the start to an end value.
class Tween {
 public:
  bool IsActive() const { return !finished_ && !killed_; }
  bool IsComplete() const { return finished_; }

 private:
  friend class TweenRunner;
  friend class TweenHandle;

  bool TargetGone() const { return hasTarget_ && targetToken_.expired(); }
  // Whether the target is alive and holds this life token.
  bool IsOfToken(const std::weak_ptr<char>& token) const;
  bool SharesTargetWith(const Tween& other) const {
    return other.hasTarget_ && IsOfToken(other.targetToken_);
  }
  // Lands on the end value (after taking the start value if the tween had not begun) and calls back.
  void Finish();
  void CallBack();

  // The target is known by its life token only: its address may be reused once it is destroyed.
  bool hasTarget_ = false;
  std::weak_ptr<char> targetToken_;
  // Punches of one target and property replace each other; empty for every other tween.
  std::string punchProperty_;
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

// What a tween's creator holds: set the ease, the delay, the completion callback; kill or complete it.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Runs on unscaled time, unaffected by the time scale.
  TweenHandle& SetUpdate(bool unscaledTime);
  TweenHandle& OnComplete(std::function<void()> callback);
  // Stops the tween where it is, without its callback.
  void Kill();
  // Jumps to the end and calls back, then stops.
  void Complete();
  bool IsActive() const { return tween_ && tween_->IsActive(); }
  bool IsComplete() const { return tween_ && tween_->IsComplete(); }

 private:
  std::shared_ptr<Tween> tween_;
};

}  // namespace engine
