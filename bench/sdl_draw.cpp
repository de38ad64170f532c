// The SDL backend on a real window (run under xvfb-run; skipped without a display): one frame of 300 sprites,
// 200 UI images and 100 labels whose text changes every frame at 1280 x 720 (goal: under 4 ms), and the time
// from nothing to the first frame drawn (goal: under 300 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/SpriteRenderer.h"

using namespace engine;

namespace {

// Shared by WriteSprites and BuildBenchScene: the files are Shape0 to Shape11, and the scene picks
// names modulo this number, so each name has a file.
constexpr int kSpriteKinds = 12;

// True means the benchmark is already marked as skipped and the caller must return at once, before
// it opens a window. An empty DISPLAY counts as none.
bool SkipWithoutDisplay(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && *display != '\0') return false;
  state.SkipWithError("no DISPLAY: run the SDL benchmarks under xvfb-run -a -s \"-screen 0 1280x720x24\"");
  return true;
}

// The folder name is fixed, so later runs overwrite the same files instead of piling up new ones.
std::filesystem::path WriteSprites() {
  const auto folder = std::filesystem::temp_directory_path() / "halvane-bench-sprites";
  std::filesystem::create_directories(folder);
  for (int kind = 0; kind < kSpriteKinds; ++kind) {
    // The sizes depend on the kind, so no two files hold the same picture: kind 0 has its top
    // point at y = 16 and a radius of 60, kind 11 has 104 and 170. The temporary stream closes at
    // the end of the statement, so each file is complete before the next begins.
    std::ofstream(folder / ("Shape" + std::to_string(kind) + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\"><path fill=\"#fff\" d=\"M256 "
        << 16 + kind * 8 << "L" << 496 - kind * 6 << " 256L256 496L" << 16 + kind * 4
        << " 256Z\"/><circle cx=\"256\" cy=\"256\" r=\"" << 60 + kind * 10 << "\" fill=\"#fff\"/></svg>";
  }
  return folder;
}

// Writes a new number into every label each frame.
class Counter : public Behaviour<Counter> {
 public:
  // Set per label by the scene builder (i * 31), so the labels do not all show the same text.
  int value = 0;

 protected:
  void Update() override {
    value += 7;
    // Needs a ui::Text on the same object, which BuildBenchScene adds before the Counter. Label 40
    // starts at 1240, so its first update shows 1247 and, in the coloured part, 247.
    GetComponent<ui::Text>()->text =
        "Gold " + std::to_string(value) + " / <color=#ffd060>" + std::to_string(value % 1000) + "</color>";
  }
};

// The defaults are the goal's scene. The startup benchmark relies on them by passing empty braces.
struct SceneCounts {
  int sprites = 300;
  int images = 200;
  int labels = 100;
};

// Runs as a scene builder inside LoadSceneNow. The camera and canvas are made for any counts, so a
// case with a zero still pays for both and leaves out just that group.
void BuildBenchScene(SceneCounts counts) {
  SceneObject& cameraObject = NewObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.AddComponent<Camera>().orthographicSize = 5;
  for (int i = 0; i < counts.sprites; ++i) {
    SceneObject& object = NewObject("Sprite" + std::to_string(i));
    // Twenty to a row: 300 sprites fill 15 rows, x from -8.5 to 8.6 and y from -4.5 to 3.9, which
    // stays within the camera's half height of 5.
    object.transform().localPosition =
        Vector3(-8.5f + static_cast<float>(i % 20) * 0.9f, -4.5f + static_cast<float>(i / 20) * 0.6f, 0);
    object.transform().localRotationZ = static_cast<float>(i * 7 % 40) - 20;
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = MakeSprite("Shape" + std::to_string(i % kSpriteKinds), {0.8f, 0.8f});
    renderer.color = Color(0.4f + 0.02f * static_cast<float>(i % 30), 0.7f, 0.9f, 0.9f);
    // Neighbours get different orders, so creation order is not drawing order. As 12 is a multiple
    // of 3, a given shape keeps to one order: Shape4 has order 1 each time.
    renderer.sortingOrder = i % 3;
  }
  SceneObject& canvasObject = ui::NewUiObject("Canvas");
  canvasObject.AddComponent<ui::Canvas>();
  for (int i = 0; i < counts.images; ++i) {
    SceneObject& object = ui::NewUiObject("Image" + std::to_string(i), &canvasObject.transform());
    ui::RectTransform& rect = *ui::RectTransform::Of(object);
    rect.SetSizeDelta({90, 90});
    // A step of 95 for images 90 wide leaves gaps of 5, so the images do not cover each other
    // along a row.
    rect.SetAnchoredPosition(
        {-900.0f + static_cast<float>(i % 20) * 95, -500.0f + static_cast<float>(i / 20) * 100});
    auto& image = object.AddComponent<ui::Image>();
    image.sprite = "Shape" + std::to_string(i % kSpriteKinds);
    image.color = Color(1, 0.8f, 0.5f, 0.8f);
    // Every fourth image takes the filled path too. With 200 images the amounts run from 0.3 to
    // 0.888, so none of them is empty or full.
    if (i % 4 == 0) {
      image.type = ui::ImageType::Filled;
      image.SetFillAmount(0.3f + 0.003f * static_cast<float>(i));
    }
  }
  for (int i = 0; i < counts.labels; ++i) {
    SceneObject& object = ui::NewUiObject("Label" + std::to_string(i), &canvasObject.transform());
    ui::RectTransform& rect = *ui::RectTransform::Of(object);
    rect.SetSizeDelta({360, 50});
    rect.SetAnchoredPosition(
        {-760.0f + static_cast<float>(i % 5) * 380, -480.0f + static_cast<float>(i / 5) * 50});
    auto& label = object.AddComponent<ui::Text>();
    label.fontSize = 30;
    // Half of the labels have an outline, so the figure covers text with and without one.
    label.outlineWidth = i % 2 == 0 ? 2 : 0;
    object.AddComponent<Counter>().value = i * 31;
  }
}

// The window size is left at the backend's default. Vsync is off because a frame would otherwise
// wait for the display and the wait would be measured.
sdl::BackendOptions BenchOptions(const std::filesystem::path& sprites) {
  sdl::BackendOptions options;
  options.window.vsync = false;
  options.spriteFolders = {sprites};
  options.targetFrameRate = 0;
  return options;
}

// Arguments: sprites, images, labels. The first run is the goal's scene; the others show what each part
// costs.
void BM_SdlDrawFrame(benchmark::State& state) {
  if (SkipWithoutDisplay(state)) return;
  Log::SetEcho(false);
  const auto sprites = WriteSprites();
  // The backend holds on to the world's side of things, so the world is declared first and
  // destroyed last.
  World world;
  sdl::Backend backend(world, BenchOptions(sprites));
  const SceneCounts counts{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                           static_cast<int>(state.range(2))};
  // The counts are captured by value, so the stored builder does not depend on this function's
  // locals.
  world.RegisterScene(0, "Bench", [counts](Scene&) { BuildBenchScene(counts); });
  world.LoadSceneNow(0);
  for (int warm = 0; warm < 10; ++warm) backend.Frame(1.0 / 60);  // rasters and glyphs made once
  for (auto _ : state) backend.Frame(1.0 / 60);
  state.counters["triangles/frame"] = benchmark::Counter(static_cast<double>(backend.batch().triangleCount()),
                                                         benchmark::Counter::kAvgIterations);
  state.counters["geometry calls/frame"] = benchmark::Counter(
      static_cast<double>(backend.batch().callCount()), benchmark::Counter::kAvgIterations);
  state.SetLabel(backend.window().rendererName());
}
// Each triple reaches the function as range(0), range(1) and range(2). The three cases with zeros
// measure one group at a time.
BENCHMARK(BM_SdlDrawFrame)
    ->Args({300, 200, 100})
    ->Args({300, 0, 0})
    ->Args({0, 200, 0})
    ->Args({0, 0, 100})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The floor under the figure above: clearing and presenting an empty frame on this display.
void BM_SdlEmptyFrame(benchmark::State& state) {
  if (SkipWithoutDisplay(state)) return;
  Log::SetEcho(false);
  World world;
  sdl::Backend backend(world, BenchOptions(WriteSprites()));
  world.RegisterScene(0, "Empty", [](Scene&) {
    SceneObject& cameraObject = NewObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>();
  });
  world.LoadSceneNow(0);
  for (auto _ : state) backend.Frame(1.0 / 60);
  state.SetLabel(backend.window().rendererName());
}
BENCHMARK(BM_SdlEmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SdlStartupToFirstFrame(benchmark::State& state) {
  if (SkipWithoutDisplay(state)) return;
  Log::SetEcho(false);
  const auto sprites = WriteSprites();
  // World and backend are built inside the loop, so every iteration starts from nothing; their
  // destruction at the closing brace is timed as well. The sprite files are written before it and
  // are not.
  for (auto _ : state) {
    World world;
    sdl::Backend backend(world, BenchOptions(sprites));
    world.RegisterScene(0, "Bench", [](Scene&) { BuildBenchScene({}); });
    world.LoadSceneNow(0);
    backend.Frame(1.0 / 60);
  }
}
// The count is fixed at five, so the library does not search for one by repeating whole startups.
BENCHMARK(BM_SdlStartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
