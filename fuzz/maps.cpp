/*
 * Fuzzes the map data parser, with DataFileError as the accepted refusal.
 */
#include "Scripts/Help/DataReader.h"
#include "Scripts/MapData.h"
#include "data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzDataFile<DataFileError>(data, size, MapData::Parse);
}
