// The whole backend on SDL's dummy video driver (a window in memory, drawn by SDL's software renderer): what
// it installs in the world, SDL events reaching the UI, sounds reaching the mixer, and what it draws.
#include "engine/backend/sdl/Backend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/GroupAlpha.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EstimatedTextMeasurer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeasuring.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/SpriteRenderer.h"

namespace engine::sdl {
namespace {

// The world is a member while each Backend is a local of the test body, so the backend is
// destroyed first and can still hand the world back to its headless services.
class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both drivers must be chosen before a Backend starts SDL. The last argument, 1, overrides
    // whatever the shell has set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The log is shared by the whole process, so lines from an earlier test are cleared.
    Log::SetEcho(false);
    Log::Clear();
    folder =
        std::filesystem::temp_directory_path() /
        ("halvane-backend-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder / "Cards");
    std::ofstream(folder / "Cards" / "Square.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#fff"/></svg>)";
    options.window.width = 320;
    options.window.height = 180;
    // With vsync off and a target rate of 0, which means unlimited, no frame waits and the tests
    // run at full speed.
    options.window.vsync = false;
    options.spriteFolders = {folder};
    options.soundFolders = {folder};
    options.targetFrameRate = 0;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Queues a mouse event for the next backend.Frame. SDL_Event is a union, so the position has to
  // go into the member that matches the type; any type but motion is filled in as a left button
  // event.
  void Push(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x, event.motion.y = y;
    } else {
      event.button.x = x, event.button.y = y, event.button.button = SDL_BUTTON_LEFT;
    }
    SDL_PushEvent(&event);
  }

  std::filesystem::path folder;
  BackendOptions options;
  World world;
};

TEST_F(BackendTest, InstallsItselfAsTheWorldsPlatformAndLeavesCleanly) {
  {
    // The inner block ends the backend's life before the checks that follow it.
    Backend backend(world, options);
    // headless() is null while a real platform is installed, and recording() likewise for the
    // mixer; after the block both must be non-null again.
    EXPECT_EQ(PlatformService::Of(world).headless(), nullptr);
    EXPECT_EQ(Screen::width(), backend.window().outputSize().width);
    EXPECT_EQ(AudioSystem::Of(world).recording(), nullptr);
    EXPECT_NE(dynamic_cast<SdlTextMeasurer*>(&ui::TextMeasuring::Of(world).measurer()), nullptr);
    EXPECT_FALSE(Application::systemLanguage().empty());
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    // Setting the path also creates the folder, which did not exist until now.
    backend.platform().SetPersistentDataPath(folder / "save");
    EXPECT_EQ(Application::persistentDataPath(), folder / "save");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save"));
    // Set through the static Application call and read from the pacer, which shows that the two
    // are connected.
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(backend.pacer().targetFrameRate(), 30);
    EXPECT_FALSE(Screen::resolutions().empty());
  }
  // The world goes on headless.
  EXPECT_NE(PlatformService::Of(world).headless(), nullptr);
  EXPECT_NE(AudioSystem::Of(world).recording(), nullptr);
  EXPECT_NE(dynamic_cast<ui::EstimatedTextMeasurer*>(&ui::TextMeasuring::Of(world).measurer()), nullptr);
  // A whole frame without the backend would reach any pointer to it left behind in the world.
  world.Frame(1.0 / 60);
}

TEST_F(BackendTest, SdlMouseEventsClickAUiButton) {
  Backend backend(world, options);
  int clicks = 0;
  world.RegisterScene(0, "Buttons", [&](Scene&) {
    SceneObject& canvas = ui::NewUiObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    SceneObject& button = ui::NewUiObject("Button", &canvas.transform());
    // At the canvas scale of 1/6 on this window, 400 units are about 67 pixels, so the button
    // covers roughly x 127 to 193 and y 57 to 123. That holds (160, 90) and leaves out (5, 5).
    ui::RectTransform::Of(button)->SetSizeDelta({400, 400});  // the middle of the screen
    button.AddComponent<ui::Image>();
    button.AddComponent<ui::Button>().onClick.AddListener([&] { ++clicks; });
  });
  world.LoadSceneNow(0);
  backend.Frame(1.0 / 60);
  Push(SDL_MOUSEMOTION, 160, 90);
  // Press and release go into separate frames, so the button has to remember the press from one
  // frame to the next.
  Push(SDL_MOUSEBUTTONDOWN, 160, 90);
  backend.Frame(1.0 / 60);
  Push(SDL_MOUSEBUTTONUP, 160, 90);
  backend.Frame(1.0 / 60);
  EXPECT_EQ(clicks, 1);
  Push(SDL_MOUSEBUTTONDOWN, 5, 5);  // outside the button
  backend.Frame(1.0 / 60);
  Push(SDL_MOUSEBUTTONUP, 5, 5);
  backend.Frame(1.0 / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(BackendTest, ClosingTheWindowQuitsTheWorld) {
  Backend backend(world, options);
  world.RegisterScene(0, "Empty", [](Scene&) {});
  world.LoadSceneNow(0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Queued before Run, so the first frame finds it. That frame is still finished and counted,
  // hence framesRun() of 1.
  SDL_PushEvent(&quit);
  backend.Run();  // returns at once: the quit comes with the first frame
  EXPECT_TRUE(world.quitRequested());
  EXPECT_EQ(backend.framesRun(), 1);
}

TEST_F(BackendTest, SoundsAreFoundByNameAndPlayed) {
  // A short silent WAV next to the sprites.
  {
    // The block closes the file before the library loads it.
    std::ofstream file(folder / "click.wav", std::ios::binary);
    const uint32_t samples = 4410;
    // Writes the number's bytes as they lie in memory, which on a little-endian machine is the
    // order RIFF asks for.
    const auto put32 = [&](uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 36 header bytes and 4410 * 2 of samples, 8856 in all.
    // Then come a 16-byte format block, PCM (1) and one channel.
    file.write("RIFF", 4), put32(36 + samples * 2), file.write("WAVEfmt ", 8), put32(16), put16(1), put16(1);
    // 88200 bytes a second is 44100 samples of 2 bytes. 4410 samples at 44100 a second last 0.1 s,
    // the length expected below.
    put32(44100), put32(88200), put16(2), put16(16), file.write("data", 4), put32(samples * 2);
    std::vector<char> silence(samples * 2, 0);
    file.write(silence.data(), static_cast<std::streamsize>(silence.size()));
  }
  Backend backend(world, options);
  world.RegisterScene(0, "Sound", [](Scene&) { NewObject("Speaker").AddComponent<AudioSource>(); });
  world.LoadSceneNow(0);
  // Asked for by bare name: the folder comes from options.soundFolders and the extension is found
  // by the library.
  AudioClipPtr clip = AudioClipLibrary::Of(world).Load("click");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length, 0.1, 0.005);
  auto* source = world.activeScene().Find("Speaker")->GetComponent<AudioSource>();
  source->SetClip(clip);
  source->Play();
  // Playing is reported at once, before any frame has run.
  EXPECT_TRUE(source->isPlaying());
  backend.Frame(1.0 / 60);
  EXPECT_TRUE(backend.mixer().available());
}

TEST_F(BackendTest, DrawsTheWorldThroughTheCameraAndTheUiAboveIt) {
  // Options must be complete before the Backend is built from them. The frame limit is what ends
  // Run here, and the picture is on disk once Run has returned.
  options.screenshot = folder / "shot.png";
  options.frameLimit = 2;
  Backend backend(world, options);
  // Has to come before LoadSceneNow, whose scene callback loads Cards/Square from this root.
  ResourceLocator::Of(world).SetRoot(folder);
  world.RegisterScene(0, "Picture", [](Scene&) {
    SceneObject& cameraObject = NewObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    // The size is half the visible height, so 180 / (2 * 5) gives the 18.
    camera.orthographicSize = 5;  // 18 pixels a unit on a 180-pixel window
    camera.backgroundColor = Color(0, 0, 1);
    SceneObject& square = NewObject("Square");
    square.transform().localPosition = Vector3(-3, 0, 0);
    square.transform().localScale = Vector3(3, 3, 1);
    auto& renderer = square.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::LoadSprite("Cards", "Square");
    // The SVG is filled with white, so the tint comes out as pure red.
    renderer.color = Color(1, 0, 0);
    SceneObject& canvas = ui::NewUiObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    SceneObject& panel = ui::NewUiObject("Panel", &canvas.transform());
    ui::RectTransform& rect = *ui::RectTransform::Of(panel);
    rect.SetSizeDelta({300, 300});
    // 500 / 6 is about 83 pixels right of the centre, and 300 / 6 makes the panel 50 pixels wide:
    // x from about 218 to 268, clear of the sprite around 106.
    rect.SetAnchoredPosition({500, 0});
    panel.AddComponent<ui::Image>().color = Color(0, 1, 0);
    // A window an animator is fading: its group alpha reaches every picture below it.
    SceneObject& window = ui::NewUiObject("Window", &canvas.transform());
    // About 67 pixels below the centre, so the half-transparent pane stays away from the pixels
    // read below.
    ui::RectTransform::Of(window)->SetAnchoredPosition({500, -400});
    window.AddComponent<GroupAlpha>().alpha = 0.5f;
    SceneObject& pane = ui::NewUiObject("Pane", &window.transform());
    ui::RectTransform::Of(pane)->SetSizeDelta({200, 200});
    pane.AddComponent<ui::Image>().color = Color(1, 1, 1);
  });
  world.LoadSceneNow(0);
  backend.Run();
  SurfacePtr loaded(IMG_Load((folder / "shot.png").c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  // A PNG may load in another pixel layout. RGBA32 puts the bytes in the order red, green, blue,
  // alpha on every machine, which the reader below relies on.
  SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const auto at = [&](int x, int y) {
    // Rows are pitch bytes apart, which may be more than width * 4.
    const auto* pixel = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
  };
  EXPECT_EQ(shot->w, 320);
  EXPECT_EQ(at(5, 5), (std::array<int, 3>{0, 0, 255}));     // the camera's background
  EXPECT_EQ(at(106, 90), (std::array<int, 3>{255, 0, 0}));  // the sprite: x = 160 - 3 * 18
  EXPECT_EQ(at(160 + 83, 90),
            (std::array<int, 3>{0, 255, 0}));  // the panel: 500 canvas units at a scale of 1/6
}

}  // namespace
}  // namespace engine::sdl
