#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

// Moments of a frame where modules above the core plug in their work (device events, pointer dispatch,
// animation, drawing). The core's own steps run between them; see World::Frame.
enum class FramePhase { Input, Pointer, AfterUpdate, Animation, Draw };

// A process-wide helper of the world that outlives scene changes (event system, audio, ...).
class Service {
 public:
  virtual ~Service() = default;
};

// The running game: the active scene, the clock, routines, tweens and services. One at a time.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  Time& time() { return time_; }
  RoutineScheduler& routines() { return routines_; }
  TweenRunner& tweens() { return tweens_; }

  // --- scenes ---
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  bool HasScene(int buildIndex) const { return builders_.count(buildIndex) != 0; }
  // Applied at the end of the current frame.
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  Scene& activeScene() { return *scene_; }
  // Runs the scene change now; for start-up and tests, outside a frame. A builder that throws, or leaves a
  // reference of its wiring unset, fails the load with SceneLoadError (also out of Frame for LoadScene and
  // LoadSceneAsync): nothing of that scene wakes, and an empty scene is left.
  void LoadSceneNow(int buildIndex);

  // --- objects ---
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  SceneObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                           std::optional<Vector3> position = {});
  SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr,
                           std::optional<Vector3> position = {});
  // Deferred to the end of the frame.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);

  // --- frame ---
  void Frame(double realDeltaSeconds);
  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  template <typename T>
  T& GetService() {
    auto found = services_.find(typeid(T));
    if (found != services_.end()) return static_cast<T&>(*found->second);
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    services_.emplace(typeid(T), std::move(created));
    serviceOrder_.push_back(typeid(T));
    return ref;
  }
  template <typename T>
  T* FindService() {
    auto found = services_.find(typeid(T));
    return found == services_.end() ? nullptr : static_cast<T*>(found->second.get());
  }

  size_t ComponentCount() const;

  // Called by scene objects and components when their state changes; not for game code.
  void ActivateTree(SceneObject& object);
  void DeactivateTree(SceneObject& object);
  void Wake(Component& component);
  void Sleep(Component& component);

 private:
  void RunHooks(FramePhase phase);
  void StartAndUpdate();
  void DestroyPending();
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void ApplySceneLoad();
  [[noreturn]] void FailSceneLoad(int buildIndex, const std::string& name, const std::string& failure);
  void Birth(SceneObject& root);
  void WakeTree(SceneObject& object);
  void Register(Component& component);
  void Unregister(Component& component);
  void TearDownScene();
  SceneObject& Adopt(std::unique_ptr<SceneObject> object, Transform* parent);
  std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, CloneContext& context);

  Time time_;
  RoutineScheduler routines_{time_};
  TweenRunner tweens_{time_};
  std::unique_ptr<Scene> scene_;
  std::map<int, std::pair<std::string, SceneBuilder>> builders_;
  std::optional<int> pendingLoad_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  int pendingAsyncIndex_ = -1;

  std::vector<Component*> registry_;
  bool registryDirty_ = false;
  std::vector<std::weak_ptr<char>> destroyTokens_;
  std::vector<SceneObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<std::weak_ptr<char>> destroyComponentTokens_;

  struct Hook {
    int id;
    std::function<void()> run;
  };
  std::map<FramePhase, std::vector<Hook>> hooks_;
  int nextHookId_ = 1;
  bool quitRequested_ = false;
  bool building_ = false;  // a scene builder is running: its objects wake when it is done

  std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
  std::vector<std::type_index> serviceOrder_;
};

// The game's spelling of the world's object operations.
SceneObject& NewObject(std::string name, Transform* parent = nullptr);
SceneObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                         std::optional<Vector3> position = {});
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         std::optional<Vector3> position = {});
void Destroy(SceneObject& object);
void Destroy(Component& component);

struct SceneManager {
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static int ActiveSceneIndex();
};

}  // namespace engine
