#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RefBase;

// Thrown by `->` and `*` on an empty handle (never set, or its object destroyed). The guards around hooks,
// routines and callbacks log it with the object's path, and that step alone ends.
class EmptyRefError : public std::logic_error {
 public:
  explicit EmptyRefError(const std::string& typeName);
};

// Throws EmptyRefError naming the type.
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

// While a tree is being copied, every handle copied inside it registers here, so that handles pointing
// inside the original tree can be pointed into the copy once the whole tree exists.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* Active();
  void Map(const Object* original, Object* copy) { map_[original] = copy; }
  void Register(RefBase* ref) { refs_.push_back(ref); }
  void Unregister(RefBase* ref);
  // Points every registered handle whose target was copied at the copy.
  void Retarget();

 private:
  std::unordered_map<const Object*, Object*> map_;
  std::vector<RefBase*> refs_;
  CloneContext* previous_;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* target) { Assign(target); }
  RefBase(const RefBase& other) : target_(other.target_), token_(other.token_) { RegisterIfCloning(); }
  RefBase& operator=(const RefBase& other) {
    target_ = other.target_;
    token_ = other.token_;
    return *this;
  }
  ~RefBase();

  bool IsAlive() const { return target_ != nullptr && !token_.expired(); }
  Object* RawTarget() const { return IsAlive() ? target_ : nullptr; }

 protected:
  void Assign(Object* target) {
    target_ = target;
    token_ = target ? target->LifeToken() : std::weak_ptr<char>();
  }

 private:
  friend class CloneContext;
  void RegisterIfCloning();

  Object* target_ = nullptr;
  std::weak_ptr<char> token_;
};

// A handle that reads empty once its object is destroyed.
template <typename T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                          // NOLINT: an empty handle reads like a null pointer
  Ref(T* target) : RefBase(AsObject(target)) {}   // NOLINT: a handle is taken from a pointer implicitly
  Ref(T& target) : RefBase(AsObject(&target)) {}  // NOLINT
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : RefBase(AsObject(static_cast<T*>(other.get()))) {}  // NOLINT

  // Null when empty; for code that checks.
  T* get() const { return static_cast<T*>(FromObject(RawTarget())); }
  // On an empty handle these throw EmptyRefError.
  T* operator->() const { return &operator*(); }
  T& operator*() const {
    T* target = get();
    if (!target) ThrowEmptyRef(typeid(T));
    return *target;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  static Object* AsObject(T* target) { return static_cast<Object*>(target); }
  static T* FromObject(Object* object) { return object ? static_cast<T*>(object) : nullptr; }
};

}  // namespace engine
