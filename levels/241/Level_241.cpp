#include <fmt/format.h>

#include <cmath>

#include "engine/base/Time.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// Hide-and-seek played fairly: the seeker counts to thirty with his hands off the hiders.
class Level_241 : public EndsOnWin<BaseLevel> {
  static constexpr float kCountSeconds = 30;

  Ref<Text> txtTime;
  Ref<Node> panelStart;
  float timeReset = 0;  // Seconds still to count.
  bool isDone = false, isStart = false;

 public:
  void PlayGame() {
    timeReset = kCountSeconds;
    panelStart->SetActive(false);
    isStart = true;
  }

  // Peeking at a hider starts the game over, unless it is already won.
  void WrongAnswer() override {
    EndsOnWin::WrongAnswer();
    RestartSoon();
  }

 private:
  void Update() override {
    if (!isStart || isDone) return;
    timeReset -= Time::Delta();
    txtTime->text = fmt::format("{:02}:{:02}", 0, std::max(0L, std::lround(timeReset)));
    if (timeReset > 0) return;
    isDone = true;
    RightAnswer();
  }

  SCENE_FIELDS(txtTime, panelStart);
  SCENE_METHODS(PlayGame);
};
REGISTER_COMPONENT(Level_241);
