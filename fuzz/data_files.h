#pragma once

// The fuzz targets of the loaders of assets/data: the text is parsed as a file of that name; only the
// loader's own refusal, naming the file, may come out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

inline constexpr std::string_view kFuzzedFileName = "fuzzed.json";

template <typename Refusal, typename Parse>
int FuzzDataFile(const uint8_t* data, size_t size, Parse parse) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)parse(text, std::string(kFuzzedFileName));
  } catch (const Refusal& refusal) {
    if (std::string_view(refusal.what()).find(kFuzzedFileName) == std::string_view::npos) __builtin_trap();
  }
  return 0;
}
