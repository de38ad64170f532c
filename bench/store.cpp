// Cost of the save store's writes. Every set rewrites the whole file: serialize, scramble, write a temporary
// file, rename it over the save. Each case runs with fsync=0 (everything but the flush to disk) and fsync=1
// (the whole write); the difference is the flush's own cost. HALVANE_BENCH_DIR picks the folder (default: the
// temp folder).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveModelWriter.h"
#include "engine/store/Scrambler.h"

namespace {

// Owns one scratch folder for the length of a benchmark. Declare it before the store that writes
// into it: locals are destroyed in reverse order, so the store is gone when the folder is deleted.
class BenchFolder {
 public:
  BenchFolder() {
    static int counter = 0;
    const char* chosen = std::getenv("HALVANE_BENCH_DIR");
    const std::filesystem::path base = chosen != nullptr ? chosen : std::filesystem::temp_directory_path();
    // The process id separates programs running at the same time, and the counter separates
    // benchmarks within one process.
    path_ = base / ("halvane_store_bench_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  // A copy would delete the same folder a second time, while the first owner might still be using
  // it.
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  ~BenchFolder() {
    std::error_code ignored;
    // The error_code form keeps a failed delete from throwing out of a destructor, which would end
    // the program.
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

engine::SaveStoreConfiguration BenchConfiguration(const std::filesystem::path& folder, bool syncToDisk) {
  auto configuration = engine::SaveStoreConfiguration::Default(folder);
  configuration.secret = std::string(engine::SaveStoreConfiguration::kDefaultSecret);
  configuration.syncToDisk = syncToDisk;
  return configuration;
}

// A late-run save: dice records, map nodes, relics, potions, counters and settings; returns the entry count.
int FillLateRun(engine::KeyValueStore& store) {
  int entries = 0;
  // Counts while it stores, so the total follows the loops below. It counts calls, not distinct
  // keys, so the keys must not repeat.
  const auto setInt = [&](const std::string& key, int value) {
    store.SetInt(key, value);
    ++entries;
  };
  // 33 records of five keys make 165 entries.
  for (int record = 0; record < 33; ++record) {
    const std::string number = std::to_string(record);
    setInt("Dice_type_" + number, record % 30);
    setInt("Dice_value_" + number, record % 6 + 1);
    setInt("Dice_cost_" + number, record % 3);
    setInt("Dice_curValue_" + number, 0);
    setInt("Dice_property_" + number, 0);
  }
  // The nodes add 58, the skills 31 and the property flags 12, which brings the count to 266.
  for (int node = 1; node <= 58; ++node) setInt("MapEvent_" + std::to_string(node), node % 7);
  for (int position = 0; position < 31; ++position) setInt("Skill_" + std::to_string(position), position);
  for (int i = 1; i <= 12; ++i) setInt("PropertyOpen_" + std::to_string(i), 1);
  constexpr const char* kCounters[] = {"Gold",
                                       "Life",
                                       "HeroLevel",
                                       "HeroType",
                                       "BossDeath",
                                       "MaxDifficult",
                                       "BattleEasy",
                                       "BattleHard",
                                       "MapLevel",
                                       "Map",
                                       "MapPosHero",
                                       "MapPosHeroTemp",
                                       "MapLevelBackground",
                                       "MapLevelStage",
                                       "MapBoss",
                                       "DiceCount",
                                       "SkillCount",
                                       "InventoryCount",
                                       "Potions",
                                       "LanguageCount",
                                       "ResolutionIndex",
                                       "FirstGame",
                                       "FirstStart",
                                       "Continue",
                                       "UpgradeGypsy_0",
                                       "UpgradeGypsy_1",
                                       "UpgradeGypsy_2"};
  // These 27 keys bring the integers to 293. "Gold" must stay among them: BM_SetOn300Entries
  // overwrites it and expects no new entry.
  for (const char* key : kCounters) setInt(key, 1);
  for (int slot = 0; slot < 3; ++slot) store.SetString("InventoryItem_" + std::to_string(slot), "cellEmpty");
  store.SetString("Language", "English");
  store.SetFloat("Music", 0.8f);
  store.SetFloat("Sound", 0.65f);
  store.SetBool("IsTutor", false);
  // The seven are the entries stored without setInt: three inventory slots, the language, two
  // volumes and one flag. 293 + 7 = 300.
  return entries + 7;
}

// Prepares a full save without paying for 300 writes of the file. The store is filled with
// autoSave off and saved once, then started again on the same folder with the settings to be
// measured.
int StartLateRun(engine::KeyValueStore& store, const std::filesystem::path& folder, bool syncToDisk) {
  // The filling is not timed, so it does without the flush whatever the case asks for.
  auto configuration = BenchConfiguration(folder, false);
  configuration.autoSave = false;
  store.Start(configuration);
  const int entries = FillLateRun(store);
  store.Save();
  store.Start(BenchConfiguration(folder, syncToDisk));
  return entries;
}

void BM_SetOn300Entries(benchmark::State& state) {
  engine::Log::SetEcho(false);
  BenchFolder folder;
  engine::KeyValueStore store;
  const int entries = StartLateRun(store, folder.Path(), state.range(0) != 0);
  int gold = 0;
  // The key exists already, so the store stays at 300 entries, and the number differs from the one
  // before it on each pass: the stored 1 becomes 0, then 1, then 2.
  for (auto _ : state) store.SetInt("Gold", gold++);
  state.counters["entries"] = entries;
  // Read after the loop, so it is the size of the last file written, with Gold at its final number
  // of digits.
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(store.FilePath()));
}
// Real time is used because a flush mostly waits for the drive, and processor time would leave
// that wait out.
BENCHMARK(BM_SetOn300Entries)->ArgName("fsync")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A new run: delete-all, the six settings written back, then the run's own keys and the nine starting dice.
void BM_NewRunSetsInARow(benchmark::State& state) {
  engine::Log::SetEcho(false);
  BenchFolder folder;
  engine::KeyValueStore store;
  store.Start(BenchConfiguration(folder.Path(), state.range(0) != 0));
  int sets = 0;
  for (auto _ : state) {
    // Reset on every pass, so after the loop it holds the sets of one pass: 10 before the dice, 45
    // for the nine dice and 1 at the end, 56 in all.
    sets = 0;
    // Emptying the store makes each pass begin alike, so the file grows from small again instead
    // of staying at full size.
    store.DeleteAll();
    // The comma keeps each set and its count in one statement; a set added here needs its own
    // ++sets.
    store.SetInt("FirstGame", 1), ++sets;
    store.SetString("Language", "English"), ++sets;
    store.SetInt("LanguageCount", 0), ++sets;
    store.SetFloat("Music", 1.0f), ++sets;
    store.SetFloat("Sound", 1.0f), ++sets;
    store.SetInt("ResolutionIndex", 0), ++sets;
    store.SetBool("IsTutor", false), ++sets;
    store.SetInt("FirstStart", 1), ++sets;
    store.SetInt("Gold", 0), ++sets;
    store.SetInt("DiceCount", 9), ++sets;
    for (int record = 0; record < 9; ++record) {
      const std::string number = std::to_string(record);
      store.SetInt("Dice_type_" + number, record % 3), ++sets;
      store.SetInt("Dice_value_" + number, record % 6 + 1), ++sets;
      store.SetInt("Dice_cost_" + number, 1), ++sets;
      store.SetInt("Dice_curValue_" + number, 0), ++sets;
      store.SetInt("Dice_property_" + number, 0), ++sets;
    }
    store.SetInt("Continue", 1), ++sets;
  }
  state.counters["sets"] = sets;
  // The flags multiply the 56 sets by the number of iterations, divide by the elapsed time and
  // turn the result over, giving time per set. The time of DeleteAll is spread over the sets as
  // well.
  state.counters["per_set_us"] =
      benchmark::Counter(sets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NewRunSetsInARow)
    ->ArgName("fsync")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The two steps before the file system, apart, on a model of 300 entries.
void BM_Serialize300(benchmark::State& state) {
  engine::SaveModel model;
  // 270 integers, 20 texts, 6 floats and 4 flags make 300, so each kind of value passes through
  // the writer.
  for (int i = 0; i < 270; ++i) model.integers.push_back({"Dice_value_" + std::to_string(i), i});
  for (int i = 0; i < 20; ++i) model.texts.push_back({"InventoryItem_" + std::to_string(i), "cellEmpty"});
  for (int i = 0; i < 6; ++i)
    model.floats.push_back({"Volume_" + std::to_string(i), 0.1f * static_cast<float>(i)});
  for (int i = 0; i < 4; ++i) model.flags.push_back({"Flag_" + std::to_string(i), i % 2 == 0});
  // DoNotOptimize keeps the compiler from dropping a result that nothing else reads.
  for (auto _ : state) benchmark::DoNotOptimize(engine::SaveModelWriter::Write(model));
}
BENCHMARK(BM_Serialize300)->Unit(benchmark::kMicrosecond);

void BM_Scramble300(benchmark::State& state) {
  engine::SaveModel model;
  for (int i = 0; i < 300; ++i) model.integers.push_back({"Dice_value_" + std::to_string(i), i});
  // Serialized once before the loop, so the timing covers just the scrambling.
  const std::string json = engine::SaveModelWriter::Write(model);
  for (auto _ : state) benchmark::DoNotOptimize(engine::Scrambler::Apply(json, "QuietHaven"));
  // Lets the library report bytes per second, a figure that stays comparable when the text's
  // length changes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_Scramble300)->Unit(benchmark::kMicrosecond);

}  // namespace
