#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

namespace engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (tween_) tween_->ease_ = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (tween_ && !tween_->started_) tween_->delay_ = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
  if (tween_) tween_->unscaled_ = unscaledTime;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (tween_) tween_->onComplete_ = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (!tween_ || !tween_->IsActive()) return;
  if (complete) {
    if (!tween_->started_ && tween_->begin_) tween_->begin_();
    tween_->started_ = true;
    if (tween_->apply_) tween_->apply_(1);
    tween_->finished_ = true;
    if (tween_->onComplete_) {
      try {
        tween_->onComplete_();
      } catch (const std::exception& e) {
        Log::Error(std::string("exception in a tween callback: ") + e.what());
      }
    }
  }
  tween_->killed_ = true;
}

}  // namespace engine
