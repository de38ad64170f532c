// Cost of one frame of the core: 1,000 objects with an Update, 200 routines and 200 tweens running.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/TestWorld.h"
#include "engine/tween/TweenRunner.h"

using namespace engine;

namespace {

// Gives each object a cheap Update, and a routine that only the first 200 objects start.
class Spinner : public Behaviour<Spinner> {
 public:
  float angle = 0;
  // Never returns, so a started routine stays in the running count for the whole benchmark. Each
  // round waits for time and then for a frame, which exercises both kinds of waiting.
  Routine Pulse() {
    for (;;) {
      co_await Wait(0.05);
      angle += 1;
      co_await NextFrame();
    }
  }

 protected:
  void Update() override { transform().localRotationZ = angle += Time::deltaTime(); }
};

void BM_Frame(benchmark::State& state) {
  TestWorld test;
  test.world().RegisterScene(0, "Bench", [](Scene&) {
    for (int i = 0; i < 1000; ++i) NewObject("Object " + std::to_string(i)).AddComponent<Spinner>();
  });
  test.LoadScene(0);
  // One frame runs untimed, before the routines and tweens are added.
  test.Frame();
  const auto& roots = test.world().activeScene().roots();
  for (int i = 0; i < 200; ++i) {
    auto* spinner = roots[i]->GetComponent<Spinner>();
    spinner->StartRoutine(spinner->Pulse());
  }
  auto restartTweens = [&] {
    // Takes objects 200 to 399, apart from the 200 with routines; the other 600 have only their
    // Update.
    for (int i = 200; i < 400; ++i) {
      Tweens::LocalMove(roots[i]->transform(), {static_cast<float>(i), 1, 0}, 1000.0f)
          .SetEase(Ease::InOutSine);
    }
  };
  restartTweens();
  for (auto _ : state) test.Frame();
  // Counted after the loop, so the figures show whether the load was still there at the end.
  state.counters["routines"] = static_cast<double>(test.world().routines().RunningCount());
  state.counters["tweens"] = static_cast<double>(test.world().tweens().ActiveCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
