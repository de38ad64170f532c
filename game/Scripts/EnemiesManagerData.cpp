// The manager's lists from the authored enemy data.
#include <map>
#include <string>

#include "Scripts/EnemiesManager.h"
#include "Scripts/EnemyData.h"
#include "Scripts/EnemyFigure.h"

void EnemiesManager::FillFromData(const EnemyDataSet& data) {
  // One handle per template id, so an enemy named in several lists gets the same handle in each.
  std::map<std::string, engine::PrefabHandle> prefabs;
  for (const auto& [id, enemy] : data.enemies) prefabs[id] = EnemyFigure::Prefab(enemy);
  auto templates = [&prefabs](const std::vector<std::string>& ids) {
    TemplateList list;
    // at() throws for an id that has no template; EnemyData::Parse refuses such ids beforehand.
    for (const std::string& id : ids) list.push_back(prefabs.at(id));
    return list;
  };
  for (int level = 0; level < kMapLevels; ++level) {
    const MapLevelEnemies& map = data.mapLevels[level];
    *BossesFor(level) = templates(map.bosses);
    *ElitesFor(level) = templates(map.elites);
    Waves& waves = *WavesFor(level);
    // Cleared first, so a second fill replaces the waves instead of adding to them.
    waves.waves.clear();
    for (int size : map.waves) waves.waves.push_back(Wave{{size}});
    // Backgrounds count from 1.
    for (int background = 1; background <= BackgroundsOf(level); ++background) {
      const auto found = map.pools.find(background);
      *PoolFor(level, background) = found == map.pools.end() ? TemplateList{} : templates(found->second);
    }
  }
}
