#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vec.h"

// Two fingers that glide apart or together on either side of a point. They stay close to it, so as
// not to stray onto other things: at the end of their reach they lift and take a new grip, as a
// hand does. They never click.
class PinchFingers {
 public:
  // Uses `firstFingerId` and the id after it.
  explicit PinchFingers(int firstFingerId) : firstFingerId_(firstFingerId) {}

  // Parts the fingers by that many screen pixels over the next frames; negative closes them.
  // `centre` counts from the next grip.
  void Spread(Vec2 centre, float pixels);
  void Step(float seconds);
  // Lifts the fingers and forgets what was still to do.
  void Stop();

  // Where the fingers are: two points, or none.
  std::vector<Vec2> Points() const;

 private:
  struct Grip {
    Vec2 centre;
    float span;
  };

  void TakeGrip();
  void Glide(float seconds);
  void Lift();

  int firstFingerId_;
  std::optional<Grip> grip_;
  Vec2 nextCentre_{0};
  float pixelsToGo_ = 0;
  float restSeconds_ = 0;
};
