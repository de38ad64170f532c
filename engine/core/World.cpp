/*
 * Runs the one world: it builds and tears down scenes, creates, copies and destroys objects, and
 * calls the hooks of components frame by frame. A new tree is put together while not live, then
 * Birth marks it live and wakes it. Flags on each component record which hooks it has had, so Wake
 * and Sleep can be called repeatedly. Destroy and the scene requests only queue work, which Frame
 * carries out after updates, routines and tweens. StartAndUpdate goes through registry_, the list
 * of woken components.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneLoadError.h"

namespace engine {
namespace {

World* current_world = nullptr;

// An exception from game code is logged and ends here, so the hooks after it still run.
template <typename Fn>
void Guarded(const char* what, const std::string& where, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string("exception in ") + what + " of '" + where + "': " + e.what());
  } catch (...) {
    Log::Error(std::string("unknown exception in ") + what + " of '" + where + "'");
  }
}

}  // namespace

// The path is worked out before the hook runs, so the log names the object's place at the time of
// the call.
#define HALVANE_HOOK(component, hook) \
  Guarded(#hook, (component).gameObject().Path(), [&] { (component).hook(); })

World::World() {
  if (current_world) throw std::logic_error("only one world may exist at a time");
  current_world = this;
  // Index -1 marks the empty scene; having one from the start lets objects be created before any
  // load.
  scene_ = std::make_unique<Scene>(-1, "Empty");
}

World::~World() {
  TearDownScene();
  routines_.Clear();
  tweens_.KillAll();
  // Services go last to first in serviceOrder_, and after the scene, routines and tweens that may
  // still use them.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  // Cleared last, so OnDestroy hooks can still call World::Current().
  current_world = nullptr;
}

World& World::Current() {
  if (!current_world) throw std::logic_error("no world is running");
  return *current_world;
}

bool World::HasCurrent() {
  return current_world != nullptr;
}

// --- scenes ---

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  builders_[buildIndex] = {std::move(name), std::move(builder)};
}

void World::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not in the build");
    return;
  }
  // A later request made before the load replaces this one.
  pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!HasScene(buildIndex)) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not in the build");
    operation->isDone = true;
    return operation;
  }
  pendingAsync_ = operation;
  pendingAsyncIndex_ = buildIndex;
  return operation;
}

void World::LoadSceneNow(int buildIndex) {
  auto found = builders_.find(buildIndex);
  if (found == builders_.end()) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not in the build");
    return;
  }
  const std::string name = found->second.first;
  const SceneBuilder& builder = found->second.second;
  TearDownScene();
  scene_ = std::make_unique<Scene>(buildIndex, name);
  time_.MarkSceneLoaded();
  std::string failure;
  // While this is set, objects created without a parent stay not live, so nothing wakes before the
  // whole scene is built and its wiring checked.
  building_ = true;
  try {
    builder(*scene_);
  } catch (const std::exception& e) {
    failure = std::string("the builder threw: ") + e.what();
  } catch (...) {
    failure = "the builder threw an unknown exception";
  }
  building_ = false;
  if (failure.empty()) {
    for (const std::string& unset : scene_->wiring().Unset()) {
      failure += (failure.empty() ? "" : "; ") + unset;
    }
  }
  if (!failure.empty()) FailSceneLoad(buildIndex, name, failure);
  // Every root made by the builder wakes now, in order.
  std::vector<SceneObject*> roots;
  // The pointers are copied because Awake may add or move roots, which would upset a loop over
  // roots_ itself.
  for (auto& root : scene_->roots_) roots.push_back(root.get());
  for (SceneObject* root : roots) Birth(*root);
}

void World::FailSceneLoad(int buildIndex, const std::string& name, const std::string& failure) {
  // Nothing of a scene that failed to build ever wakes: a half-wired screen would only fail later, far from
  // the cause.
  const std::string message =
      "scene " + std::to_string(buildIndex) + " (\"" + name + "\") failed to load: " + failure;
  Log::Error(message);
  TearDownScene();
  scene_ = std::make_unique<Scene>(-1, "Empty");
  throw SceneLoadError(buildIndex, name, message);
}

void World::TearDownScene() {
  if (!scene_) return;
  std::vector<SceneObject*> roots;
  for (auto& root : scene_->roots_) roots.push_back(root.get());
  for (SceneObject* root : roots) {
    if (!root->destroyPending_) Destroy(*root);
  }
  DestroyPending();
  scene_->roots_.clear();
}

void World::ApplySceneLoad() {
  if (pendingAsync_) {
    auto operation = pendingAsync_;
    // Progress climbs by 0.3 per call: 0.3, 0.6, 0.9. The fourth call at the earliest loads the
    // scene, and with allowSceneActivation off it waits at 0.9.
    if (operation->progress < 0.9f) {
      operation->progress = std::min(0.9f, operation->progress + 0.3f);
    } else if (operation->allowSceneActivation) {
      // Cleared before the load, so a new request made by an Awake in the loaded scene is kept.
      pendingAsync_.reset();
      try {
        LoadSceneNow(pendingAsyncIndex_);
      } catch (const SceneLoadError&) {
        // Code waiting on the operation sees it end; progress stays at 0.9.
        operation->isDone = true;
        throw;
      }
      operation->progress = 1;
      operation->isDone = true;
    }
  }
  if (pendingLoad_) {
    const int index = *pendingLoad_;
    // Cleared first, so a load that throws is not tried again.
    pendingLoad_.reset();
    LoadSceneNow(index);
  }
}

// --- objects ---

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, Transform* parent) {
  SceneObject& ref = *object;
  if (parent) {
    parent->gameObject().AdoptChild(std::move(object), -1);
  } else {
    scene_->AdoptRoot(std::move(object));
  }
  // Adoption does not touch the active flags, so they are worked out here from the new parent.
  ref.RefreshActiveInHierarchy(ref.parent_ ? ref.parent_->activeInHierarchy_ : true);
  return ref;
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
  SceneObject& object = Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
  // A new object has no components to wake, so setting the flag is enough. Under a parent it
  // follows the parent, and a root made by a scene builder waits for Birth.
  object.live_ = parent ? parent->gameObject().live_ : !building_;
  return object;
}

SceneObject& World::Instantiate(const Prefab& prefab, Transform* parent, std::optional<Vector3> position) {
  auto built = std::make_unique<SceneObject>(prefab.name);
  built->SetScene(scene_.get());
  // The tree is not live yet, so components added by the template do not wake until it is placed.
  // If the template throws, the object is still placed as far as it was built.
  if (prefab.build) Guarded("the template", prefab.name, [&] { prefab.build(*built); });
  SceneObject& object = Adopt(std::move(built), parent);
  if (position) object.transform().SetPosition(*position);
  if (parent ? parent->gameObject().live_ : !building_) Birth(object);
  return object;
}

std::unique_ptr<SceneObject> World::CloneTree(const SceneObject& original, CloneContext& context) {
  auto copy = std::make_unique<SceneObject>(original.name);
  context.Map(&original, copy.get());
  context.Map(&original.transform_, &copy->transform_);
  copy->tag = original.tag;
  copy->activeSelf_ = original.activeSelf_;
  copy->transform_.localPosition = original.transform_.localPosition;
  copy->transform_.localRotationZ = original.transform_.localRotationZ;
  copy->transform_.localScale = original.transform_.localScale;
  for (const auto& component : original.components_) {
    auto cloned = component->Clone();
    context.Map(component.get(), cloned.get());
    cloned->owner_ = copy.get();
    copy->components_.push_back(std::move(cloned));
  }
  for (const auto& child : original.children_) {
    auto clonedChild = CloneTree(*child, context);
    clonedChild->parent_ = copy.get();
    copy->children_.push_back(std::move(clonedChild));
  }
  return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent,
                                std::optional<Vector3> position) {
  std::unique_ptr<SceneObject> copy;
  {
    CloneContext context;
    copy = CloneTree(original, context);
    // A handle may point at a part copied later than itself, so retargeting waits for the full
    // tree. Handles to objects outside the original keep their target.
    context.Retarget();
  }
  copy->SetScene(scene_.get());
  SceneObject& object = Adopt(std::move(copy), parent);
  // Without a position the copy is set to the world position of the original, even under another
  // parent.
  object.transform().SetPosition(position ? *position : original.transform().position());
  if (parent ? parent->gameObject().live_ : !building_) Birth(object);
  return object;
}

void World::Destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  // Queued rather than freed, so references held by running hooks stay usable until
  // DestroyPending. The token later tells whether the object already went along with its parent.
  destroyObjects_.push_back(&object);
  destroyTokens_.push_back(object.LifeToken());
}

void World::Destroy(Component& component) {
  // No flag stops a second call; the second entry finds its token expired and is skipped.
  destroyComponents_.push_back(&component);
  destroyComponentTokens_.push_back(component.LifeToken());
}

void World::Birth(SceneObject& root) {
  // The whole tree is marked live before the first Awake, because a SetActive made by a hook on
  // another part of the tree delivers hooks only when that part is live.
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* object = stack.back();
    stack.pop_back();
    object->live_ = true;
    for (auto& child : object->children_) stack.push_back(child.get());
  }
  WakeTree(root);
}

// Awake reaches every component of a new tree, hidden ones too, so a die in a window built hidden is set up
// before the game fills it in; OnEnable and Start wait until the object is shown.
void World::WakeTree(SceneObject& object) {
  auto token = object.LifeToken();
  // Walked by index, not by iterator, since an Awake may add to the list being walked.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (token.expired()) return;
    Wake(*object.components_[i]);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    if (token.expired()) return;
    WakeTree(*object.children_[i]);
  }
}

void World::ActivateTree(SceneObject& object) {
  // A child hidden by its own flag ends the walk here; it gets OnEnable when it is shown itself.
  if (!object.activeInHierarchy_ || !object.live_) return;
  auto token = object.LifeToken();
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (token.expired() || !object.activeInHierarchy_) return;
    Wake(*object.components_[i]);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    if (token.expired() || !object.activeInHierarchy_) return;
    ActivateTree(*object.children_[i]);
  }
}

void World::DeactivateTree(SceneObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    component.StopAllRoutines();
    Sleep(component);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) DeactivateTree(*object.children_[i]);
}

void World::Wake(Component& component) {
  SceneObject& owner = component.gameObject();
  if (!component.awoken_) {
    // Set before the call, so adding or showing things inside Awake cannot run it twice.
    component.awoken_ = true;
    Register(component);
    HALVANE_HOOK(component, Awake);
  }
  // Tested after Awake, which may itself disable the component, hide its object or destroy it.
  if (component.enabled_ && !component.enableDelivered_ && owner.activeInHierarchy_ &&
      !owner.destroyPending_) {
    component.enableDelivered_ = true;
    HALVANE_HOOK(component, OnEnable);
  }
}

void World::Sleep(Component& component) {
  // OnDisable is paired with OnEnable: a component that has not had the one does not get the
  // other.
  if (!component.enableDelivered_) return;
  component.enableDelivered_ = false;
  HALVANE_HOOK(component, OnDisable);
}

void World::Register(Component& component) {
  if (component.registered_) return;
  component.registered_ = true;
  registry_.push_back(&component);
}

void World::Unregister(Component& component) {
  if (!component.registered_) return;
  component.registered_ = false;
  auto it = std::find(registry_.begin(), registry_.end(), &component);
  // The slot is emptied, not erased, so the indices in StartAndUpdate stay right while a hook
  // runs; Frame removes the empty slots later.
  if (it != registry_.end()) *it = nullptr;
  registryDirty_ = true;
}

size_t World::ComponentCount() const {
  return static_cast<size_t>(std::count_if(registry_.begin(), registry_.end(), [](auto* c) { return c; }));
}

void World::DestroyComponentNow(Component& component) {
  component.StopAllRoutines();
  Sleep(component);
  if (component.awoken_) HALVANE_HOOK(component, OnDestroy);
  Unregister(component);
}

void World::DestroyNow(SceneObject& object) {
  // Children end before their parent, and the hooks run while the objects of the tree are still
  // allocated.
  for (size_t i = 0; i < object.children_.size(); ++i) DestroyNow(*object.children_[i]);
  for (size_t i = 0; i < object.components_.size(); ++i) DestroyComponentNow(*object.components_[i]);
}

void World::DestroyPending() {
  // Components first, then objects; an OnDestroy may ask for more destruction, handled in the same pass.
  for (size_t i = 0; i < destroyComponents_.size(); ++i) {
    if (destroyComponentTokens_[i].expired()) continue;  // already gone with its object
    Component* component = destroyComponents_[i];
    SceneObject& owner = component->gameObject();
    DestroyComponentNow(*component);
    if (destroyComponentTokens_[i].expired()) continue;
    std::erase_if(owner.components_, [component](const auto& c) { return c.get() == component; });
  }
  destroyComponents_.clear();
  destroyComponentTokens_.clear();

  for (size_t i = 0; i < destroyObjects_.size(); ++i) {
    // Already freed with a parent that came earlier in the queue.
    if (destroyTokens_[i].expired()) continue;
    SceneObject& object = *destroyObjects_[i];
    DestroyNow(object);
    if (destroyTokens_[i].expired()) continue;
    if (object.parent_) {
      object.parent_->ReleaseChild(&object).reset();
    } else if (object.scene_) {
      object.scene_->ReleaseRoot(&object).reset();
    }
  }
  destroyObjects_.clear();
  destroyTokens_.clear();
}

// --- frame ---

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  const int id = nextHookId_++;
  hooks_[phase].push_back({id, std::move(hook)});
  return id;
}

void World::RemoveFrameHook(int id) {
  for (auto& [phase, list] : hooks_) std::erase_if(list, [id](const Hook& hook) { return hook.id == id; });
}

void World::RunHooks(FramePhase phase) {
  auto found = hooks_.find(phase);
  if (found == hooks_.end()) return;
  auto list = found->second;  // a hook may add or remove hooks
  for (auto& hook : list) Guarded("a frame hook", "world", hook.run);
}

void World::StartAndUpdate() {
  // Components registered during these loops lie past the count and wait for the next frame. The
  // Starts that are due come before the first Update, so an Update can rely on what they set up.
  const size_t count = registry_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = registry_[i];
    if (!component || component->started_ || !component->enableDelivered_) continue;
    component->started_ = true;
    HALVANE_HOOK(*component, Start);
  }
  for (size_t i = 0; i < count; ++i) {
    Component* component = registry_[i];
    if (!component || !component->started_ || !component->enableDelivered_) continue;
    HALVANE_HOOK(*component, Update);
  }
}

void World::Frame(double realDeltaSeconds) {
  time_.Advance(realDeltaSeconds);
  RunHooks(FramePhase::Input);        // 1 device events, input actions
  RunHooks(FramePhase::Pointer);      // 2 UI pointer dispatch
  StartAndUpdate();                   // 3 Start, then Update
  RunHooks(FramePhase::AfterUpdate);  //   late pointer exits
  routines_.Update();                 // 4 routines whose wait is over
  tweens_.Update();                   // 5 tweens and their callbacks
  RunHooks(FramePhase::Animation);    // 6 animators, figures, particles
  DestroyPending();                   // 7 deferred destruction, scene changes
  ApplySceneLoad();
  // Compacted here, once StartAndUpdate is no longer walking the list by index.
  if (registryDirty_) {
    std::erase(registry_, nullptr);
    registryDirty_ = false;
  }
  RunHooks(FramePhase::Draw);  // 8 draw
}

// --- the game's spelling ---

SceneObject& NewObject(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}
SceneObject& Instantiate(const Prefab& prefab, Transform* parent, std::optional<Vector3> position) {
  return World::Current().Instantiate(prefab, parent, position);
}
SceneObject& Instantiate(const SceneObject& original, Transform* parent, std::optional<Vector3> position) {
  return World::Current().Instantiate(original, parent, position);
}
void Destroy(SceneObject& object) {
  World::Current().Destroy(object);
}
void Destroy(Component& component) {
  World::Current().Destroy(component);
}

void SceneManager::LoadScene(int buildIndex) {
  // The request waits for the load step of Frame, so the caller's code finishes in the old scene.
  World::Current().LoadScene(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return World::Current().LoadSceneAsync(buildIndex);
}
int SceneManager::ActiveSceneIndex() {
  return World::Current().activeScene().buildIndex();
}

}  // namespace engine
