#pragma once

#include "Scripts/EnemyData.h"
#include "engine/core/World.h"

// Builds an enemy's object from its template: the figure with its animations and materials, the enemy (or
// boss) component with the template's stats, and its own UI: reward, name, life, morale and armour, the
// intent icons, the status icons, and the effect objects on the figure.
//
// Tree (child order matters where the enemy punches "child 1" or "child 2"):
//   <id>            SpriteRenderer, SkeletonFigure, Enemy | BossEnt | BossGolem | BossOgre
//     Canvas        world-space canvas, the enemy's own UI (hidden at death)
//       Gold        reward icon; child "Value"
//       Name, Description
//       Life        0 Back bar, 1 Front bar, 2 Icon (punched on heals), 3 Value
//       Morale      0 Back bar, 1 Front bar, 2 Icon (punched on morale gains), 3 Value
//       Armor       0 Value, 1 Icon (punched on hits and armour gains); shown while armour is above 0
//       RoundAttack, RoundMoral
//       Intents     one icon per intent slot: Image; 0 Value (number), 1 Name, 2 Description
//       Statuses    seven icons in the status order (poison ... weak): Image; 0 Value
//     Effects       the seven status effects, then the ten particle effects
namespace EnemyFigure {

// Fills a fresh object as the template says; the object is not awake yet.
void Build(engine::SceneObject& root, const EnemyTemplate& data);
// A template object that builds this enemy.
engine::PrefabHandle Prefab(const EnemyTemplate& data);

}  // namespace EnemyFigure
