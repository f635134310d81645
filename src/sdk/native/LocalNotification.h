#pragma once

#include <functional>

#include "engine/base/RunState.h"

namespace W_SDK {

class LocalNotification {
 public:
  using ClickAction = std::function<void(int id)>;

  // Run when the player opens the game from a notification. The game posts none so far.
  static ClickAction& OnNotificationClick() { return RunState<LocalNotification>().onClick_; }

 private:
  ClickAction onClick_;
};

}  // namespace W_SDK
