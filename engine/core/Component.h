#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class SceneObject;
class Transform;

// Behaviour attached to a scene object. The world calls the hooks at fixed moments:
// Awake at creation (after the builder set every field; hidden objects built with their scene or template
// too, while one added to a live hidden object waits until it is shown),
// OnEnable each time the component becomes active and enabled, Start before its first Update,
// Update every frame, OnDisable when it stops being active and enabled, OnDestroy when it is destroyed.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Runs the routine's first step at once, up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  // Safe from inside one of this component's own routines: the running one ends at its next wait.
  void StopAllRoutines();

  virtual std::unique_ptr<Component> Clone() const = 0;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class RoutineScheduler;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and its OnDisable has not yet
  bool registered_ = false;
  std::vector<std::weak_ptr<RoutineState>> routines_;
};

// Gives a component type its copy for Instantiate: `class Hero : public Behaviour<Hero>`;
// a subclass of a component: `class BossEnt : public Behaviour<BossEnt, Enemy>`.
template <typename Derived, typename Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

// Components are always used with their objects; the object's header completes this one.
#include "engine/core/SceneObject.h"
