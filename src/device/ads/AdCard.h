#pragma once

#include <functional>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace device {

// A placeholder advert on the screen, from a scene under "Device/ads/". It runs in real time, so it
// also plays over a paused game.
class AdCard : public Component {
 public:
  using EndCallback = std::function<void(bool wasWatched)>;

  static void Open(const std::string& scene, EndCallback onEnd);

 private:
  void Update() override;
  void Close() { End(false); }
  void End(bool wasWatched);

  float seconds =
      0;  // After these it counts as watched and closes. 0: it stays until it is closed.
  OptionalRef<Text> countdown;
  OptionalRef<Image> dial;

  float elapsed_ = 0;
  EndCallback onEnd_;

  SCENE_FIELDS(seconds, countdown, dial);
  SCENE_METHODS(Close);
};

}  // namespace device
