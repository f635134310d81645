#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/controls/PowerBar.h"

// The board breaks for a chop at full power, and the power bar fills only under the finger.
class Level_185 : public EndsOnWin<BaseLevel> {
 public:
  // Run by the gauge at each change; Power reads what was recorded last.
  void CheckDone() { isDone = scrollbar->IsFull(); }

  // A chop that bounces off hurts, and the bout starts over a second later, unless it is won.
  void WrongAnswer() override {
    EndsOnWin::WrongAnswer();
    RestartSoon(kRestartSeconds);
  }

 private:
  static constexpr float kRestartSeconds = 1;

  Ref<Image> imgPlayer, imgWood;
  Sprite spPlayer, spWood;
  Ref<Button> btnPower;
  Ref<PowerBar> scrollbar;
  bool isDone = false;

  void Start() override {
    EndsOnWin::Start();
    btnPower->onClick.RemoveAllListeners();
    btnPower->onClick.AddListener(this, [this] { OnclickDone(); });
  }

  // One chop a bout: Power stays down until the restart, or for good once the board is broken.
  void OnclickDone() {
    btnPower->interactable = false;
    imgPlayer->sprite = spPlayer;
    imgPlayer->node()->Get<Animator>()->Play("chop");
    if (isDone) {
      imgWood->sprite = spWood;
      imgPlayer->SetNativeSize();
      imgWood->SetNativeSize();
      RightAnswer();
    } else {
      imgPlayer->SetNativeSize();
      WrongAnswer();
    }
  }

  SCENE_FIELDS(imgPlayer, imgWood, spPlayer, spWood, btnPower, scrollbar);
  SCENE_METHODS(CheckDone);
};
REGISTER_COMPONENT(Level_185);
