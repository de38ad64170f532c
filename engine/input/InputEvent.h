#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

using SubscriptionId = std::uint64_t;

// A list of handlers raised in subscription order. Handlers may subscribe, unsubscribe or even destroy the
// event's owner while it is being raised: a handler removed during the raise is not called after its removal,
// one added during the raise is first called on the next raise. A handler that throws is logged and the raise
// goes on with the next handler.
template <typename... Args>
class InputEvent {
 public:
  using Handler = std::function<void(Args...)>;

  InputEvent() : state_(std::make_shared<State>()) {}
  ~InputEvent() { state_->ownerAlive = false; }
  InputEvent(const InputEvent&) = delete;
  InputEvent& operator=(const InputEvent&) = delete;

  // `owner` groups handlers so that they can be removed together (UnsubscribeOwner); it is never
  // dereferenced.
  SubscriptionId Subscribe(Handler handler, const void* owner = nullptr) {
    SubscriptionId id = ++state_->lastId;
    state_->entries.push_back({id, owner, std::make_shared<Handler>(std::move(handler)), true});
    return id;
  }

  bool Unsubscribe(SubscriptionId id) {
    for (auto& entry : state_->entries) {
      if (entry.alive && entry.id == id) {
        entry.alive = false;
        CompactUnlessRaising();
        return true;
      }
    }
    return false;
  }

  std::size_t UnsubscribeOwner(const void* owner) {
    std::size_t removed = 0;
    for (auto& entry : state_->entries) {
      if (entry.alive && owner != nullptr && entry.owner == owner) {
        entry.alive = false;
        ++removed;
      }
    }
    CompactUnlessRaising();
    return removed;
  }

  std::size_t subscriberCount() const {
    std::size_t count = 0;
    for (const auto& entry : state_->entries) count += entry.alive ? 1 : 0;
    return count;
  }

  // `what` names the event in the log line of a failing handler.
  void Invoke(std::string_view what, Args... args) {
    std::shared_ptr<State> state = state_;  // keeps the list alive if a handler destroys the owner
    ++state->depth;
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count && state->ownerAlive; ++i) {
      if (!state->entries[i].alive) continue;
      std::shared_ptr<Handler> handler = state->entries[i].handler;
      try {
        (*handler)(args...);
      } catch (const std::exception& error) {
        Log::Error(std::string("input callback failed in ") + std::string(what) + ": " + error.what());
      } catch (...) {
        Log::Error(std::string("input callback failed in ") + std::string(what));
      }
    }
    --state->depth;
    Compact(*state);
  }

 private:
  struct Entry {
    SubscriptionId id;
    const void* owner;
    std::shared_ptr<Handler> handler;
    bool alive;
  };
  struct State {
    std::vector<Entry> entries;
    SubscriptionId lastId = 0;
    int depth = 0;
    bool ownerAlive = true;
  };

  // Entries are only erased while no raise is walking the list.
  static void Compact(State& state) {
    if (state.depth == 0) std::erase_if(state.entries, [](const Entry& e) { return !e.alive; });
  }
  void CompactUnlessRaising() { Compact(*state_); }

  std::shared_ptr<State> state_;
};

}  // namespace engine
