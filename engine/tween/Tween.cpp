#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool Tween::IsOfToken(const std::weak_ptr<char>& token) const {
  // A token lives on in the handles that saw it, so no later object can share one with a destroyed object.
  if (!hasTarget_ || targetToken_.expired()) return false;
  return !targetToken_.owner_before(token) && !token.owner_before(targetToken_);
}

void Tween::Finish() {
  try {
    if (!started_ && begin_) begin_();
    started_ = true;
    if (apply_) apply_(1);
  } catch (const std::exception& e) {
    Log::Error(std::string("exception completing a tween: ") + e.what());
    killed_ = true;
    return;
  }
  CallBack();
}

void Tween::CallBack() {
  finished_ = true;
  callbackPending_ = false;
  if (!onComplete_) return;
  try {
    onComplete_();
  } catch (const std::exception& e) {
    Log::Error(std::string("exception in a tween callback: ") + e.what());
  } catch (...) {
    Log::Error("unknown exception in a tween callback");
  }
}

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

void TweenHandle::Kill() {
  if (tween_ && tween_->IsActive()) tween_->killed_ = true;
}

void TweenHandle::Complete() {
  if (!tween_ || !tween_->IsActive()) return;
  // The value of a destroyed target is gone with it: nothing to land on, nobody to call back.
  if (!tween_->TargetGone()) tween_->Finish();
  tween_->killed_ = true;
}

}  // namespace engine
