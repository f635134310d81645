#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/DropTests.h"
#include "levels/common/mechanisms/drags/Floor.h"

// A cat will not sit in a wet boat: two bucketfuls of water must come out first.
class Level_264 : public RestartsOnWrong<BaseLevel> {
  static constexpr int kTrips = 2;
  static constexpr float kPourSeconds = 0.5f;
  // The sand in front of the boat, left of the crate, where the bucket comes to rest.
  static constexpr Floor kSand{.left = -300, .right = 60, .bottom = -420, .top = -370};
  static constexpr Vec2 kMarkAbove{0, 1.5f};  // World units from the boat: in the sky.

  Ref<DragUI> dragUI1, dragUI2;  // The bucket; the cat.
  Ref<Image> imgThuyen, imgXo, imgPlayer;
  Sprite spThuyen1, spThuyen2;  // The boat after the first and the second scoop.
  Sprite spXo0, spXo1, spXo2;   // The bucket empty, full, pouring.
  Sprite spPlayer;
  Ref<Node> tfThung;  // The seat.
  Event<> onWetBoat;  // The cat brought to the boat before it is dry.
  bool isDone = false, isDone1 = false;
  bool isXo = false, isXoing = false;  // Full; pouring.
  int cout = 0;                        // Trips done.

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!isDone) return Trip();
    if (!Arrives(isDone1, Within(dragUI2, tfThung, 0.25f))) return;
    dragUI2->SetActiveDragNew(false);
    SeatOn(dragUI2, tfThung);             // So that it rides the boat out.
    FallToFloor(dragUI1->node(), kSand);  // A bucket left in the boat stays ashore.
    ShowAtNativeSize(imgPlayer, spPlayer);
    WrongRightEffect::Instance()->NextAt(imgThuyen->Position() + kMarkAbove);
    RightAnswer();
  }

  void Trip() {
    if (isXoing) return;
    if (!isXo) {
      if (!Within(dragUI1, imgThuyen, 0.25f)) return;
      imgXo->sprite = spXo1;
      ShowAtNativeSize(imgThuyen, cout == 0 ? spThuyen1 : spThuyen2);
      isXo = true;
    } else if (Away(dragUI1, imgThuyen, 0.5f)) {
      Pour();
    }
  }

  void Pour() {
    isXoing = true;
    ShowAtNativeSize(imgXo, spXo2);
    isXo = false;
    After(kPourSeconds, [this] {
      ++cout;
      ShowAtNativeSize(imgXo, spXo0);
      isXoing = false;
      if (cout >= kTrips) isDone = true;
    });
  }

 public:
  // Let go in the boat, the bucket stays in it; anywhere else it comes down onto the sand.
  void OnBucketDropped() {
    if (!IsOver(dragUI1, imgThuyen)) FallToFloor(dragUI1->node(), kSand);
  }

  // The cat springs back from a boat with water in it, hissing.
  void OnCatDropped() {
    if (!isDone1 && IsOver(dragUI2, imgThuyen)) onWetBoat.Invoke();
  }

 private:
  SCENE_FIELDS(dragUI1, dragUI2, imgThuyen, spThuyen1, spThuyen2, imgXo, spXo0, spXo1, spXo2,
               imgPlayer, spPlayer, tfThung, onWetBoat);
  SCENE_METHODS(OnBucketDropped, OnCatDropped);
};
REGISTER_COMPONENT(Level_264);
