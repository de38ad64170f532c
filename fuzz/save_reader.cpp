// The save file as the store reads it: the bytes as they are (a save written unscrambled), and the bytes
// unscrambled with the game's secret. Only SaveDataError may come out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/store/SaveDataError.h"
#include "engine/store/SaveModelReader.h"
#include "engine/store/SaveModelWriter.h"
#include "engine/store/SaveStoreConfiguration.h"
#include "engine/store/Scrambler.h"

namespace {

void ReadAndRewrite(std::string_view text) {
  try {
    const engine::SaveModel model = engine::SaveModelReader::Read(text);
    // What was read is written the same way at the next set, and must read back the same.
    const engine::SaveModel again = engine::SaveModelReader::Read(engine::SaveModelWriter::Write(model));
    if (!(again == model)) __builtin_trap();
  } catch (const engine::SaveDataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAndRewrite(bytes);
  try {
    ReadAndRewrite(engine::Scrambler::Apply(bytes, engine::SaveStoreConfiguration::kDefaultSecret));
  } catch (const engine::SaveDataError&) {
  }
  return 0;
}
