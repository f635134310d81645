#pragma once

#include <functional>

#include "ui/buttons/UIButton.h"
#include "ui/windows/PopBase.h"

// Offers a key for a video to a player who wants a hint and has none.
class MoreHintPanel : public PopBase {
 public:
  // `_BuyCall` runs once the key has been won.
  static void Setup(std::function<void()> _BuyCall);

  void Start() override;

 private:
  void OnVideoWatched();

  Ref<UIButton> btWatchAds;
  std::function<void()> BuyCall;

  SCENE_FIELDS(btWatchAds);
};
