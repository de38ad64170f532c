#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A scene that could not be built: its builder threw, or a reference it records in its wiring was left unset.
// The half-built scene is taken down unwoken and the world is left with an empty scene. It leaves
// World::LoadSceneNow, and World::Frame for a load asked for during the frame; the app ends with it.
class SceneLoadError : public std::runtime_error {
 public:
  SceneLoadError(int buildIndex, std::string sceneName, const std::string& message)
      : std::runtime_error(message), buildIndex_(buildIndex), sceneName_(std::move(sceneName)) {}

  int buildIndex() const { return buildIndex_; }
  const std::string& sceneName() const { return sceneName_; }

 private:
  int buildIndex_;
  std::string sceneName_;
};

}  // namespace engine
