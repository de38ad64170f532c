/*
 * Maps recipe names to their render functions, kinds and default levels in one compile-time table.
 * FindRecipe and RecipeNames both scan it, so a row added there is at once found by name and
 * listed among the known names.
 */
#include "tools/soundgen/Recipes.h"

#include <array>

namespace soundgen {

namespace {

// Fills the render slot of "song", which only holds settings, so that no row has a null function
// pointer.
void RenderNothing(Track&, RecipeContext&) {}

constexpr std::array kRecipes{
    Recipe{"click", RecipeKind::OneShot, RenderClick, 0.55},
    Recipe{"window", RecipeKind::OneShot, RenderWindow, 0.5},
    Recipe{"coin", RecipeKind::OneShot, RenderCoin, 0.55},
    Recipe{"buy", RecipeKind::OneShot, RenderBuy, 0.6},
    Recipe{"error", RecipeKind::OneShot, RenderError, 0.5},
    Recipe{"chime", RecipeKind::OneShot, RenderChime, 0.5},
    Recipe{"fanfare", RecipeKind::OneShot, RenderFanfare, 0.65},
    Recipe{"chest", RecipeKind::OneShot, RenderChest, 0.65},
    Recipe{"dice", RecipeKind::OneShot, RenderDice, 0.6},
    Recipe{"card", RecipeKind::OneShot, RenderCard, 0.5},
    Recipe{"hit", RecipeKind::OneShot, RenderHit, 0.75},
    Recipe{"swing", RecipeKind::OneShot, RenderSwing, 0.6},
    Recipe{"bite", RecipeKind::OneShot, RenderBite, 0.7},
    Recipe{"roar", RecipeKind::OneShot, RenderRoar, 0.7},
    Recipe{"step", RecipeKind::OneShot, RenderStep, 0.45},
    Recipe{"death", RecipeKind::OneShot, RenderDeath, 0.65},
    Recipe{"heal", RecipeKind::OneShot, RenderHeal, 0.55},
    Recipe{"armour", RecipeKind::OneShot, RenderArmour, 0.6},
    Recipe{"spikes", RecipeKind::OneShot, RenderSpikes, 0.55},
    Recipe{"magic", RecipeKind::OneShot, RenderMagic, 0.6},
    Recipe{"potion", RecipeKind::OneShot, RenderPotion, 0.55},
    Recipe{"typing", RecipeKind::Loop, RenderTyping, 0.08},
    Recipe{"ambient", RecipeKind::Loop, RenderAmbient, 0.06},
    Recipe{"layer", RecipeKind::MusicLayer, RenderLayer, 0.07},
    Recipe{"song", RecipeKind::Song, RenderNothing, 0.0},
};

}  // namespace

// Matches the exact spelling, so "Coin" does not find "coin". The pointer leads into the static
// table and stays valid for the whole run; an unknown name gives nullptr.
const Recipe* FindRecipe(std::string_view name) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.name == name) return &recipe;
  }
  return nullptr;
}

std::string RecipeNames() {
  std::string names;
  for (const Recipe& recipe : kRecipes) {
    if (!names.empty()) names += ", ";
    names += recipe.name;
  }
  return names;
}

}  // namespace soundgen
