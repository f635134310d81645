/*
 * Emits particles and moves, ages and draws them. Spawn rolls all of a particle's values at birth;
 * LateUpdate then advances the living, removes the expired and adds what the rate has earned.
 * Drawing derives scale and fade from age alone, so it changes no particle.
 */
#include "engine/widgets/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/base/RunState.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

// One generator, shared by all particle systems of the run.
struct EffectDice {
  std::mt19937 generator;
};

// Overshoots a little on its way from 0 to 1.
float Spring(float t) {
  const float left = 1 - t;
  // Starts at 0, peaks at about 1.1 near t = 0.58 and settles at 1.
  return 1 + left * left * (1.7f - 2.7f * left);
}

}  // namespace

// A float holds 24 bits exactly, so the result cannot round up to 1 and the picks in Spawn stay
// within their lists.
float ParticleSystem::Roll() { return (RunState<EffectDice>().generator() >> 8) * 0x1p-24f; }

void ParticleSystem::Spawn(Vec2 position) {
  const float heading = Roll(direction);
  particles_.push_back({.position = position,
                        .velocity = Rotated({Roll(speed), 0}, heading),
                        .age = 0,
                        .lifetime = Roll(lifetime),
                        .size = Roll(size),
                        .angle = Roll(angle),
                        .spin = Roll(spin),
                        .sprite = sprites.empty() ? Sprite() : sprites[Roll() * sprites.size()],
                        .color = colors.empty() ? Color() : colors[Roll() * colors.size()]});
}

void ParticleSystem::Emit(int count) {
  const Rect area = OwnRect();
  for (int i = 0; i < count; ++i) Spawn(glm::mix(area.min, area.max, Vec2{Roll(), Roll()}));
}

void ParticleSystem::EmitAt(Vec2 worldPoint, int count) {
  const Vec2 position = LocalToWorld().Inverse().Point(worldPoint);
  for (int i = 0; i < count; ++i) Spawn(position);
}

void ParticleSystem::Play() {
  playing_ = true;
  Emit(burst);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::LateUpdate() {
  const float delta = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  for (Particle& particle : particles_) {
    particle.age += delta;
    // The exponential keeps drag from reversing the motion, however long the frame: drag 2 over
    // half a second leaves about 37%.
    particle.velocity = (particle.velocity - Vec2(0, gravity * delta)) * std::exp(-drag * delta);
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_ || rate <= 0) return;
  // After a stall, only as many as could still be alive.
  owed_ += rate * std::min(delta, lifetime.y);
  // Truncated, with the fraction carried over: at rate 30 and frames of 0.05 s, 1.5 is owed, so 1
  // is emitted, then 2.
  const int due = owed_;
  owed_ -= due;
  Emit(due);
}

DrawItem ParticleSystem::ItemFor(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  // A popIn of 0 never reaches the division, as life is not below 0.
  const float scale = glm::mix(1.f, endScale, life) * (life < popIn ? Spring(life / popIn) : 1);
  DrawItem item{.toScreen = Affine::From(particle.position, particle.angle, Vec2(scale)),
                .tint = color * particle.color};
  // With fadeOut 0.3, a life of 0.85 leaves half the alpha.
  if (1 - life < fadeOut) item.tint.a *= (1 - life) / fadeOut;

  const Vec2 shape = particle.sprite ? particle.sprite.NativeSize() : Vec2(1, aspect);
  // Scaled by width: a 64x128 sprite at size 32 becomes 32x64.
  const Rect rect = Rect::Around({0, 0}, shape * (particle.size / shape.x));
  if (particle.sprite) {
    item.shape = PictureShape{particle.sprite, rect};
  } else {
    item.shape = BoxShape{rect, radius};
  }
  return item;
}

void ParticleSystem::Draw(Painter& painter, const Rect&) {
  for (const Particle& particle : particles_) {
    // Also keeps a lifetime of 0 away from the division in ItemFor.
    if (particle.age < particle.lifetime) painter.Add(ItemFor(particle));
  }
}
