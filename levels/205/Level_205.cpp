#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/gestures/HoldLevel.h"

// The hall lights wash the film out. Holding the switch by the door dims them; after two seconds
// they stay down and the film shows. The tick of the win keeps off the switch, whose knob then
// shows the lights are off.
class Level_205 : public TicksAt<HoldLevel> {
 public:
  Level_205() : TicksAt(kDimSeconds) {}

 private:
  static constexpr float kDimSeconds = 2;
  static constexpr float kDark = 0.5f;  // The alpha of the dark that falls over the hall.
  static constexpr float kPale = 0.3f;  // The film's alpha with the lights on.

  Ref<Image> bgHide;  // Over the hall, under the screen.
  Ref<Image> film;

  void Start() override {
    HoldLevel::Start();
    ShowProgress(0);
  }

  // The lights sink as the switch is held, and come back up if it is let go too soon.
  void ShowProgress(float share) override {
    if (isEnd) return;
    bgHide->color = Color{0, 0, 0, kDark * share};
    film->color.a = kPale + (1 - kPale) * share;
  }

  void OnClickDown() { OnPointDown(); }
  void OnClickUp() { OnPointUp(); }

  void RightAnswer() override {
    bgHide->color = Color{0, 0, 0, kDark};
    film->color.a = 1;
    TicksAt::RightAnswer();
  }

  SCENE_FIELDS(bgHide, film);
  SCENE_METHODS(OnClickDown, OnClickUp);
};
REGISTER_COMPONENT(Level_205);
