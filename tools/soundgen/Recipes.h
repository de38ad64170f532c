#pragma once

#include <string>
#include <string_view>

namespace soundgen {

class Noise;
class Params;
class Track;
struct SoundList;

// What a recipe step gets: the entry's settings, its seeded noise and the whole list (for songs).
struct RecipeContext {
  const Params& params;
  Noise& noise;
  const SoundList& list;
};

using RecipeRender = void (*)(Track& track, RecipeContext& context);

enum class RecipeKind {
  OneShot,     // fixed `length`, faded at the ends, normalized to a peak
  Loop,        // fixed `length`, seamless, normalized to a loudness
  MusicLayer,  // the length of its song's loop, seamless, normalized to a loudness
  Song,        // settings shared by music layers; makes no clip
};

struct Recipe {
  std::string_view name;
  RecipeKind kind;
  RecipeRender render;
  double defaultGain;  // peak for one-shots, loudness (RMS) for loops and layers
};

const Recipe* FindRecipe(std::string_view name);
std::string RecipeNames();

// The recipe steps, by file: interface and economy sounds, battle sounds, loops, music.
void RenderClick(Track& track, RecipeContext& context);
void RenderWindow(Track& track, RecipeContext& context);
void RenderCoin(Track& track, RecipeContext& context);
void RenderBuy(Track& track, RecipeContext& context);
void RenderError(Track& track, RecipeContext& context);
void RenderChime(Track& track, RecipeContext& context);
void RenderFanfare(Track& track, RecipeContext& context);
void RenderChest(Track& track, RecipeContext& context);

void RenderDice(Track& track, RecipeContext& context);
void RenderCard(Track& track, RecipeContext& context);
void RenderHit(Track& track, RecipeContext& context);
void RenderSwing(Track& track, RecipeContext& context);
void RenderBite(Track& track, RecipeContext& context);
void RenderRoar(Track& track, RecipeContext& context);
void RenderStep(Track& track, RecipeContext& context);
void RenderDeath(Track& track, RecipeContext& context);

void RenderHeal(Track& track, RecipeContext& context);
void RenderArmour(Track& track, RecipeContext& context);
void RenderSpikes(Track& track, RecipeContext& context);
void RenderMagic(Track& track, RecipeContext& context);
void RenderPotion(Track& track, RecipeContext& context);

void RenderTyping(Track& track, RecipeContext& context);
void RenderAmbient(Track& track, RecipeContext& context);

void RenderLayer(Track& track, RecipeContext& context);

}  // namespace soundgen
