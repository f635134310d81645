#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Nobody catches a fly by hand; a frog does, once it is woken.
class Level_265 : public RestartsOnWrong<BaseLevel> {
  static constexpr int kTapsToWake = 3;
  static constexpr float kCatchSeconds = 0.45f;  // The tongue out and back, as the scene has it.
  static constexpr Vec2 kMarkAbove{0, 1};        // World units from the frog: clear of the tongue.

  Ref<DragUI> dragUI1;  // The fly.
  Ref<Image> imgEch, imgPlayer;
  Sprite spEch1, spEch2, spPlayer;
  std::vector<Sprite> spStirs;  // After each tap that does not yet wake it.
  Ref<Graphic> imgOnclick;      // The tap area over the sleeping frog.
  Ref<Node> tfEnd;              // The frog's mouth.
  bool isDone = false;          // The frog is awake.
  bool isDone1 = false;
  int count = 0;

  void Start() override {
    RestartsOnWrong::Start();
    dragUI1->SetActiveDragNew(false);
  }

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!isDone || !Arrives(isDone1, Within(dragUI1, tfEnd, 0.25f))) return;
    dragUI1->SetActiveDragNew(false);
    SnapTo(dragUI1, tfEnd);
    ShowAtNativeSize(imgPlayer, spPlayer);
    After(kCatchSeconds, [this] { ShowAtNativeSize(imgEch, spEch2); });
    WrongRightEffect::Instance()->NextAt(imgEch->Position() + kMarkAbove);
    RightAnswer();
  }

 public:
  void OnEch() {
    if (isDone) return;
    if (++count < kTapsToWake) {
      if (count <= static_cast<int>(spStirs.size())) ShowAtNativeSize(imgEch, spStirs[count - 1]);
      return;
    }
    ShowAtNativeSize(imgEch, spEch1);
    dragUI1->SetActiveDragNew(true);
    imgOnclick->raycastTarget = false;
    isDone = true;
  }

  SCENE_FIELDS(dragUI1, imgEch, spEch1, spEch2, spStirs, imgPlayer, spPlayer, imgOnclick, tfEnd);
  SCENE_METHODS(OnEch);
};
REGISTER_COMPONENT(Level_265);
