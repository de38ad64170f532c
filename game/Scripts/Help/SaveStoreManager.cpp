/*
 * Awake starts the save store with the default configuration for the app's persistent data path.
 */
#include "Scripts/Help/SaveStoreManager.h"

#include "engine/platform/Application.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"

void SaveStoreManager::Awake() {
  engine::SaveStore::Start(
      engine::SaveStoreConfiguration::Default(engine::Application::persistentDataPath()));
}
