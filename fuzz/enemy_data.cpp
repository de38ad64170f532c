/*
 * Fuzzes the enemy data parser, with EnemyDataError as the accepted refusal.
 */
#include "Scripts/EnemyData.h"
#include "Scripts/Help/DataReader.h"
#include "data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzDataFile<EnemyDataError>(data, size, EnemyData::Parse);
}
