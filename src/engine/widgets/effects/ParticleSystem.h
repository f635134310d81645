#pragma once

#include <vector>

#include "engine/widgets/Graphic.h"

// Throws out short-lived pictures from anywhere in its node's rectangle: marks, confetti, rain,
// smoke. They live in the node's units and vanish when it is disabled. It has dice of its own, so
// an effect never changes the course of the game.
class ParticleSystem : public Graphic {
 public:
  ParticleSystem() { raycastTarget = false; }

  void Emit(int count);
  // From that very point, in world units.
  void EmitAt(Vec2 worldPoint, int count = 1);
  // Emits the `burst` and begins to emit at the `rate`.
  void Play();
  // Ends the steady emission. The particles that are under way live on.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  int ParticleCount() const { return particles_.size(); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter, const Rect& rect) override;

  std::vector<Sprite> sprites;  // Each particle takes one. Without any it is a plain box.
  std::vector<Color> colors;    // Likewise; `color` tints them all.
  int burst = 0;
  float rate = 0;  // Particles a second.
  bool playOnEnable = true;
  bool unscaledTime = false;  // Goes on while the game is paused.

  // Each particle takes a value from these ranges. In a scene, one number stands for both ends.
  Vec2 lifetime{1};        // Seconds.
  Vec2 speed{0};           // Units a second.
  Vec2 direction{0, 360};  // Degrees: 90 is up.
  Vec2 size{32};           // Its width.
  Vec2 angle{0};           // Degrees, at birth.
  Vec2 spin{0};            // Degrees a second.

  float aspect = 1;   // A plain box's height over its width.
  float radius = 0;   // Of a plain box's corners.
  float gravity = 0;  // Downwards, in units a second squared.
  float drag = 0;     // The rate at which speed is lost, per second.
  float endScale = 1;
  float popIn = 0;       // The share of its life in which it springs up from nothing.
  float fadeOut = 0.3f;  // The share of its life in which it fades away.

  SCENE_FIELDS(sprites, colors, burst, rate, playOnEnable, unscaledTime, lifetime, speed, direction,
               size, angle, spin, aspect, radius, gravity, drag, endScale, popIn, fadeOut);
  SCENE_METHODS(Emit, Play, Stop, Clear);

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin;
    Sprite sprite;
    Color color;
  };

  void Spawn(Vec2 position);
  DrawItem ItemFor(const Particle& particle) const;
  // From 0 up to but excluding 1.
  static float Roll();
  static float Roll(Vec2 range) { return glm::mix(range.x, range.y, Roll()); }

  std::vector<Particle> particles_;
  bool playing_ = false;
  float owed_ = 0;  // The part of a particle that the rate has earned so far.
};
