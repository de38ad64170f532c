#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// The listeners of a UI event (a button's click, a slider's change, a pointer trigger's entry).
//
// A listener is a plain function, or an operation of a target object, optionally with an argument bound when
// it is added (`onClick.AddListener(controller, &Controller::OpenSlot, 2)`). Targets and bound objects are
// held as handles: a listener whose target is gone is skipped, and when a tree is copied with Instantiate,
// handles into the copied tree point into the copy. A listener that throws is logged; the others still run.
template <typename... Args>
class UiEvent {
 public:
  using ListenerId = int;

  ListenerId AddListener(std::function<void(Args...)> call) {
    return Add(nullptr, nullptr, [call = std::move(call)](Object*, Object*, Args... args) { call(args...); });
  }

  // An operation of `target` that takes the event's own arguments.
  template <typename T>
  ListenerId AddListener(T& target, void (T::*method)(Args...)) {
    return Add(AsObject(target), nullptr,
               [method](Object* t, Object*, Args... args) { (static_cast<T*>(t)->*method)(args...); });
  }

  // An operation of `target` that takes nothing, called whatever the event carries.
  template <typename T>
  requires(sizeof...(Args) > 0) ListenerId AddListener(T& target, void (T::*method)()) {
    return Add(AsObject(target), nullptr,
               [method](Object* t, Object*, Args...) { (static_cast<T*>(t)->*method)(); });
  }

  // An operation of `target` called with an argument fixed now; the event's own arguments are not passed.
  // An object argument (a pointer or reference to a scene object or component) is held as a handle: a
  // pointer reads null once that object is gone, and a listener bound to a gone reference is skipped.
  template <typename T, typename Param, typename Arg>
  ListenerId AddListener(T& target, void (T::*method)(Param), Arg&& argument) {
    using Plain = std::remove_cvref_t<Param>;
    if constexpr (std::is_pointer_v<Plain> &&
                  std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<Plain>>>) {
      using Pointee = std::remove_pointer_t<Plain>;
      Pointee* bound = argument;
      return Add(
          AsObject(target),
          bound ? static_cast<Object*>(const_cast<std::remove_cv_t<Pointee>*>(bound)) : nullptr,
          [method](Object* t, Object* a, Args...) {
            (static_cast<T*>(t)->*method)(a ? static_cast<Pointee*>(a) : nullptr);
          },
          false);
    } else if constexpr (std::is_lvalue_reference_v<Param> && std::is_base_of_v<Object, Plain>) {
      Plain& bound = argument;
      return Add(
          AsObject(target), static_cast<Object*>(&bound),
          [method](Object* t, Object* a, Args...) { (static_cast<T*>(t)->*method)(*static_cast<Plain*>(a)); },
          true);
    } else {
      return Add(AsObject(target), nullptr,
                 [method, value = Plain(std::forward<Arg>(argument))](Object* t, Object*, Args...) {
                   (static_cast<T*>(t)->*method)(value);
                 });
    }
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;  // a listener may add or remove listeners
    for (const Listener& listener : snapshot) {
      if (listener.hasTarget && !listener.target) continue;
      if (listener.argumentRequired && !listener.argument) continue;
      try {
        listener.call(listener.target.get(), listener.argument.get(), args...);
      } catch (const std::exception& e) {
        Log::Error(std::string("exception in a UI event listener: ") + e.what());
      } catch (...) {
        Log::Error("unknown exception in a UI event listener");
      }
    }
  }

 private:
  struct Listener {
    ListenerId id = 0;
    bool hasTarget = false;
    bool argumentRequired = false;
    Ref<Object> target;
    Ref<Object> argument;
    std::function<void(Object*, Object*, Args...)> call;
  };

  template <typename T>
  static Object* AsObject(T& target) {
    return static_cast<Object*>(const_cast<std::remove_cv_t<T>*>(&target));
  }

  ListenerId Add(Object* target, Object* argument, std::function<void(Object*, Object*, Args...)> call,
                 bool argumentRequired = false) {
    Listener listener;
    listener.id = nextId_++;
    listener.hasTarget = target != nullptr;
    listener.argumentRequired = argumentRequired;
    listener.target = target;
    listener.argument = argument;
    listener.call = std::move(call);
    listeners_.push_back(std::move(listener));
    return listeners_.back().id;
  }

  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine::ui
