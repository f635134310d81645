#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The princess's kiss turns the frog back into the prince, who can then be found.
class Level_190 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.2f;
  static constexpr float kSmackScale = 1.2f, kSmackSeconds = 0.5f;  // Even while paused.

  Ref<Button> lipBtn, FrogBtn;
  Sprite PrinceSpr;
  Event<> onPrince;  // The frog has become the prince: for the scene to bring him out of the pond.
  bool isDone = false;

  void Start() override {
    EndsOnWin::Start();
    FrogBtn->onClick.RemoveAllListeners();
    FrogBtn->onClick.AddListener(this, [this] { OnClickDogDone(); });
  }

  void OnDragLip() {
    if (!Arrives(isDone, Within(lipBtn, FrogBtn, kReach))) return;
    lipBtn->node()->Get<DragUI>()->isCanActive = false;
    tween::Scale(lipBtn, kSmackScale, kSmackSeconds).SetEase(Ease::OutBack).Unscaled().Then([this] {
      lipBtn->node()->SetActive(false);
      Image* frog = FrogBtn->node()->Get<Image>();
      frog->sprite = PrinceSpr;
      frog->SetNativeSize();
      onPrince.Invoke();
    });
  }

  // The tap on the frog, or on the prince that he has become.
  void OnClickDogDone() { Check(isDone); }

  SCENE_FIELDS(lipBtn, FrogBtn, PrinceSpr, onPrince);
  SCENE_METHODS(OnDragLip, OnClickDogDone);
};
REGISTER_COMPONENT(Level_190);
