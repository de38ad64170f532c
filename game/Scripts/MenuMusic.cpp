/*
 * Loop and volume are set before Play, so playback starts with both.
 */
#include "Scripts/MenuMusic.h"

#include "Scripts/Help/StoredKeys.h"

void MenuMusic::Start() {
  music->SetLoop(true);
  music->SetVolume(StoredKeys::Get(StoredKeys::Music));
  music->Play();
}
