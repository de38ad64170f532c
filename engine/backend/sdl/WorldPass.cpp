/*
 * Draws a world back to front by composing affine maps from a unit square to output pixels and
 * handing the result to the quad painter. Draw() builds the camera map once, merges sprites and
 * particle effects into one order, and passes each item to DrawSprite or DrawParticles. Sprites
 * are rasterized for the size they cover on screen and go through their material's look, while
 * particles are painted as plain quads. World space has y up and the output has y down, so each
 * map that crosses between them negates y.
 */
#include "engine/backend/sdl/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/backend/sdl/PaintedItem.h"
#include "engine/render/GroupAlpha.h"
#include "engine/render/MaterialLook.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/DrawOrder.h"
#include "engine/world2d/SpriteRenderer.h"

namespace engine::sdl {

namespace {

Color Times(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float Length(float x, float y) {
  return std::sqrt(x * x + y * y);
}

// A disabled or inactive figure counts as none, so its sprite is drawn without a pose and with the
// renderer's own material.
const SkeletonFigure* ActiveFigure(const SceneObject& object) {
  const SkeletonFigure* figure = object.GetComponent<SkeletonFigure>();
  return figure != nullptr && figure->isActiveAndEnabled() ? figure : nullptr;
}

MaterialPtr MaterialOf(const SpriteRenderer& renderer) {
  const SkeletonFigure* figure = ActiveFigure(renderer.gameObject());
  return figure != nullptr ? figure->ResolveMaterial(renderer.material) : renderer.material;
}

}  // namespace

WorldPass::WorldPass(SDL_Renderer* renderer, SpriteCache& sprites, QuadPainter& painter,
                     EffectCompositor& effects)
    : renderer_(renderer), sprites_(sprites), painter_(painter), effects_(effects) {}

// Samples the camera at the origin and one unit along each axis, then takes the differences as the
// columns of the map. Camera screen points count up from the bottom, hence the negated y parts and
// the subtraction from the height. With the origin at (640, 360) in a 720 pixel high output and
// 100 pixels per unit, world (1, 1) lands at (740, 260).
Affine2D WorldPass::WorldToScreen(const Camera& camera, PixelSize output) {
  const Vector3 origin = camera.WorldToScreenPoint(Vector3(0, 0, 0));
  const Vector3 right = camera.WorldToScreenPoint(Vector3(1, 0, 0)) - origin;
  const Vector3 up = camera.WorldToScreenPoint(Vector3(0, 1, 0)) - origin;
  const float height = static_cast<float>(output.height);
  return Affine2D{right.x, -right.y, up.x, -up.y, origin.x, height - origin.y};
}

bool WorldPass::WantsEffects(World& world) const {
  bool wanted = false;
  ActiveComponents<SpriteRenderer>::Of(world).ForEach([&](SpriteRenderer& renderer) {
    // Once one look needs a layer, the flag spares the remaining renderers the material lookup.
    if (!wanted && renderer.sprite) wanted = NeedsLayer(LookOf(MaterialOf(renderer).get()));
  });
  return wanted;
}

// A sprite with a file is looked up by that file; the name serves only when the file is empty.
std::optional<SpriteCache::Raster> WorldPass::RasterOf(const Sprite& sprite, float width, float height) {
  if (!sprite.file.empty()) return sprites_.GetFile(sprite.file, width, height);
  return sprites_.Get(sprite.name, width, height);
}

// Builds a soft white dot on first use and keeps it for later calls. If creation fails, dot_ stays
// empty and the next call tries again.
SDL_Texture* WorldPass::DotTexture() {
  if (dot_) return dot_.get();
  constexpr int kSize = 32;
  std::vector<Uint32> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres are mapped to -1..1, so the distance from the middle reaches 1 at the
      // texture's edge.
      const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Doubling the fade keeps the dot solid out to half its radius and then lets it fall to zero
      // at the rim: distance 0.75 gives fade 0.25 and alpha 127.
      const auto alpha = static_cast<Uint32>(std::min(1.0f, fade * 2.0f) * 255.0f);
      // The colour stays white even where alpha is 0, so the particle's colour alone decides the
      // hue and the soft rim does not darken.
      pixels[y * kSize + x] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
  dot_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize));
  if (dot_) {
    SDL_UpdateTexture(dot_.get(), nullptr, pixels.data(), kSize * 4);
    SDL_SetTextureBlendMode(dot_.get(), SDL_BLENDMODE_BLEND);
  }
  return dot_.get();
}

// Chains unit square, sprite rectangle, pose, object and camera into one map, drops sprites too
// small or out of view, then paints the rest through the material's look.
void WorldPass::DrawSprite(const SpriteRenderer& renderer, const Affine2D& worldToScreen, PixelSize output) {
  const Sprite& sprite = *renderer.sprite;
  const SceneObject& object = renderer.gameObject();
  const Transform& transform = object.transform();
  const Vector2 size = sprite.worldSize;
  const SkeletonFigure* figure = ActiveFigure(object);
  const FigurePose pose = figure != nullptr ? figure->Pose() : FigurePose{};

  // The unit square (y down) onto the sprite's own rectangle (y up, centred on its pivot).
  const Affine2D unitToLocal{size.x, 0, 0, -size.y, -size.x / 2, size.y / 2};
  // A figure's pose scales and turns its sprite about its feet, the bottom centre.
  const Affine2D poseMap = Affine2D::Translation(0, -size.y / 2) * Affine2D::Rotation(pose.rotation) *
                           Affine2D::Scaling(pose.scale.x, pose.scale.y) *
                           Affine2D::Translation(0, size.y / 2);
  // The rightmost map applies first. In poseMap the feet move to the origin before scaling and
  // turning, then move back: at height 2 and y scale 1.5 the top goes from 1 to 2 while the bottom
  // stays at -1.
  const Vector3 position = transform.position();
  const Vector3 scale = transform.lossyScale();
  // The pose offset is added to the position, so it counts in world units and is neither turned
  // nor scaled with the object.
  const Affine2D objectMap = Affine2D::Translation(position.x + pose.offset.x, position.y + pose.offset.y) *
                             Affine2D::Rotation(transform.rotationZ()) * Affine2D::Scaling(scale.x, scale.y);
  const Affine2D unitToScreen = worldToScreen * objectMap * poseMap * unitToLocal;

  // The lengths of the map's two columns are the drawn width and height in pixels, whatever the
  // rotation.
  const float pixelWidth = Length(unitToScreen.a, unitToScreen.b);
  const float pixelHeight = Length(unitToScreen.c, unitToScreen.d);
  if (pixelWidth < 0.5f || pixelHeight < 0.5f) return;
  const SDL_FPoint corners[4] = {unitToScreen.Apply(0, 0), unitToScreen.Apply(1, 0), unitToScreen.Apply(1, 1),
                                 unitToScreen.Apply(0, 1)};
  const SDL_Rect bounds = BoundsOf(corners, output.width, output.height);
  if (bounds.w <= 0 || bounds.h <= 0) return;  // off screen

  // The raster is requested only after the size and bounds checks, so a skipped sprite costs no
  // cache lookup.
  auto raster = RasterOf(sprite, pixelWidth, pixelHeight);
  if (!raster) return;
  const MaterialPtr material = MaterialOf(renderer);
  const MaterialLook look = LookOf(material.get());
  Color color = Times(Times(renderer.color, look.tint), pose.tint);
  color.a *= GroupAlpha::Of(object);
  UvRect picture;
  // Swapping the ends before Within() mirrors inside the sprite's own region: a region of u
  // 0.25..0.5 becomes 0.5..0.25 and touches no neighbour in a shared texture.
  if (renderer.flipX) std::swap(picture.u0, picture.u1);
  if (renderer.flipY) std::swap(picture.v0, picture.v1);
  const UvRect uv = raster->region.Within(picture);
  const bool scrolls = look.textureOffset.x != 0 || look.textureOffset.y != 0;

  PaintWithLook(effects_, look, static_cast<float>(output.height), bounds, std::nullopt, [&](float alpha) {
    // Works on a copy, so the alpha passed to this call does not carry over into the captured
    // colour.
    Color faded = color;
    faded.a *= alpha;
    if (scrolls) {
      painter_.ScrollingQuad(raster->texture, raster->region, unitToScreen, look.textureOffset, faded);
    } else {
      painter_.Quad(raster->texture, unitToScreen, uv, faded);
    }
    // The glow is scaled by the faded alpha, so it disappears together with its sprite.
    if (pose.glow > 0)
      painter_.GlowQuad(raster->texture, unitToScreen, uv, Color(1, 1, 1, pose.glow * faded.a));
  });
}

void WorldPass::DrawParticles(const ParticleEffect& effect, const Affine2D& worldToScreen, PixelSize) {
  SDL_Texture* texture = nullptr;
  UvRect region;
  if (effect.sprite) {
    // One raster, sized from the start size, serves all particles of the effect; each quad then
    // stretches it to the particle's current size.
    const float pixels = effect.startSize * Length(worldToScreen.a, worldToScreen.b);
    if (auto raster = RasterOf(*effect.sprite, pixels, pixels))
      texture = raster->texture, region = raster->region;
  }
  // Reached without a sprite or when its raster is unavailable. The region then still has its
  // default, the whole texture.
  if (texture == nullptr) texture = DotTexture();
  const float groupAlpha = GroupAlpha::Of(effect.gameObject());
  effect.ForEachParticle([&](const Particle& particle) {
    // Centres the square on the particle: size 2 at (5, 5) puts the top left corner at (4, 6) and
    // the bottom right at (6, 4) in world units.
    const Affine2D quad = worldToScreen * Affine2D{particle.size,
                                                   0,
                                                   0,
                                                   -particle.size,
                                                   particle.position.x - particle.size / 2,
                                                   particle.position.y + particle.size / 2};
    Color color = particle.color;
    color.a *= groupAlpha;
    painter_.Quad(texture, quad, region, color);
  });
}

void WorldPass::Draw(World& world, PixelSize output) {
  Camera* camera = Camera::main();
  if (camera == nullptr) return;
  const Affine2D worldToScreen = WorldToScreen(*camera, output);
  std::vector<SpriteRenderer*> sprites = SpriteRenderer::DrawList();
  std::vector<ParticleEffect*> effects = AnimationSystem::Of(world).particles().Snapshot();
  // Effects without particles are removed first, so a world with only idle effects takes the short
  // path below.
  std::erase_if(effects, [](ParticleEffect* effect) { return effect->ParticleCount() == 0; });
  if (effects.empty()) {
    // The list is drawn as it comes, so this path relies on DrawList() being in drawing order
    // already.
    for (SpriteRenderer* renderer : sprites) DrawSprite(*renderer, worldToScreen, output);
    return;
  }
  // Particles join the sprites in sorting order, then hierarchy order.
  struct Item {
    int order;
    std::vector<int> place;
    SpriteRenderer* sprite;
    ParticleEffect* particles;
  };
  std::vector<Item> items;
  for (SpriteRenderer* renderer : sprites) {
    items.push_back({renderer->sortingOrder, HierarchyPath(renderer->gameObject()), renderer, nullptr});
  }
  for (ParticleEffect* effect : effects) {
    items.push_back({effect->sortingOrder, HierarchyPath(effect->gameObject()), nullptr, effect});
  }
  // Paths compare element by element, so {0} comes before {0, 2} and that before {1}. On a full
  // tie the stable sort keeps insertion order, which puts an object's particles over its own
  // sprite.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.order != b.order ? a.order < b.order : a.place < b.place;
  });
  for (const Item& item : items) {
    if (item.sprite != nullptr) DrawSprite(*item.sprite, worldToScreen, output);
    if (item.particles != nullptr) DrawParticles(*item.particles, worldToScreen, output);
  }
}

}  // namespace engine::sdl
