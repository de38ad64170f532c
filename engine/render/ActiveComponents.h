#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// The live, active and enabled components of one kind, in the order they became so: a world service that the
// presentation modules fill from OnEnable and empty from OnDisable. Safe to change while it is walked: a
// component removed during the walk is skipped, one added during the walk waits for the next walk.
template <typename T>
class ActiveComponents : public Service {
 public:
  explicit ActiveComponents(World&) {}

  static ActiveComponents& Of(World& world) { return world.GetService<ActiveComponents>(); }

  void Add(T* component) {
    if (std::find(items_.begin(), items_.end(), component) == items_.end()) items_.push_back(component);
  }
  void Remove(T* component) {
    auto found = std::find(items_.begin(), items_.end(), component);
    if (found == items_.end()) return;
    if (walking_ > 0) {
      *found = nullptr;
      dirty_ = true;
    } else {
      items_.erase(found);
    }
  }

  template <typename Fn>
  void ForEach(Fn&& fn) {
    ++walking_;
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
      if (T* item = items_[i]) fn(*item);
    }
    if (--walking_ == 0 && dirty_) {
      std::erase(items_, nullptr);
      dirty_ = false;
    }
  }

  std::vector<T*> Snapshot() const {
    std::vector<T*> copy;
    for (T* item : items_) {
      if (item) copy.push_back(item);
    }
    return copy;
  }
  size_t size() const {
    return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](T* i) { return i; }));
  }

 private:
  std::vector<T*> items_;
  int walking_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
