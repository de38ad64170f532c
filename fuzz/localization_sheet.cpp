// A text sheet split into cells and added to a table, which checks its rows against its header and logs
// what it leaves out. Nothing may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/l10n/LocalizationError.h"
#include "engine/l10n/LocalizationSheet.h"
#include "engine/l10n/LocalizationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::LocalizationSheet sheet = engine::LocalizationSheet::Parse(text);
  engine::LocalizationTable table;
  table.ReadSheets({{"fuzzed.csv", text}});
  for (const auto& row : sheet.Rows()) {
    if (row.empty()) continue;
    try {
      (void)table.Get(row.front());
    } catch (const engine::LocalizationError&) {
    }
  }
  return 0;
}
