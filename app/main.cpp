// The desktop game: checks the game's files, opens the SDL window, registers the scenes, loads scene 0 and
// runs the frame loop.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "AppOptions.h"
#include "AssetFolders.h"
#include "GameFilesCheck.h"
#include "SceneStart.h"
#include "engine/backend/sdl/Backend.h"
#include "engine/backend/sdl/FontLocator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ResourceLocator.h"

#include "Scenes/GameScenes.h"
#include "Scripts/Help/GameAssetFolder.h"

namespace {

// Sets up in a fixed order: folders, file check, window, then scenes. Exceptions that RunScenes
// does not turn into an exit code are left to main.
int RunGame(const AppOptions& options) {
  const AssetFolders assets = AssetFolders::FromBuild();
  GameAssetFolder::Set(assets.source);
  // Runs before the backend exists, so a damaged install ends with a message and no window opens.
  CheckGameFiles(assets.source);
  // Declared before the backend that is given it, so it is destroyed after the backend.
  engine::World world;
  engine::sdl::BackendOptions backendOptions;
  backendOptions.window.fullscreen = options.fullscreen;
  backendOptions.spriteFolders = assets.spriteFolders();
  backendOptions.soundFolders = assets.soundFolders();
  backendOptions.frameLimit = options.frames;
  backendOptions.screenshot = options.screenshot;
  engine::sdl::Backend backend(world, backendOptions);
  if (options.dataDir) backend.platform().SetPersistentDataPath(*options.dataDir);
  // The asset root and sheet folder are set before RunScenes loads scene 0.
  engine::ResourceLocator::Of(world).SetRoot(assets.icons());
  engine::Localization::SetSheetFolder(assets.source / "localization");

  RegisterGameScenes(world);
  const auto runFrames = [&] { backend.Run(); };
  return RunScenes(world, runFrames, std::cerr);
}

}  // namespace

// Answers 2 for a bad command line, 1 for a failed start or run, and 0 for help or a normal end.
int main(int argc, char** argv) {
  // The views point into argv, which lives as long as the process, so no text is copied.
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ParsedArguments parsed = ParseArguments(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "halvane: " << parsed.error << "\n\n" << UsageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << UsageText();
    return 0;
  }
  try {
    return RunGame(parsed.options);
  } catch (const engine::sdl::FontMissingError& error) {
    std::cerr << "halvane: " << error.what() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "halvane: " << error.what() << "\n";
  }
  // Reached only after one of the handlers has printed its message.
  return 1;
}
