#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A treasure map torn in two: each half has half a cross. Joined, they make the X to dig at.
class Level_160 : public EndsOnWin<BaseLevel> {
  static constexpr float kJoin = 0.5f;     // World units between the torn edges.
  static constexpr float kSettle = 0.35f;  // Seconds for the joined map to glide to its place.

  Ref<Image> btnLeft, btnRight;  // The halves, each with its origin on its torn edge.
  Ref<Image> imgLeft, imgRight;  // Their half crosses.
  Ref<Node> objDone;             // The whole map, where the scene puts it: clear of the spade.
  Ref<Image> imgDone1, imgDone2, imgCoin;
  Sprite spNone;  // An empty hole.
  bool isDone = false;
  Vec2 mapPlace_{0};

  void Start() override {
    EndsOnWin::Start();
    mapPlace_ = objDone->LocalPosition();
  }

  // The halves become one map where they met, which then settles in its place.
  void Update() override {
    if (!Arrives(isDone, Within(btnLeft, btnRight, kJoin))) return;
    objDone->SetPosition((imgLeft->Position() + imgRight->Position()) / 2.0f);
    objDone->SetActive(true);
    tween::MoveLocal(objDone, mapPlace_, kSettle).SetEase(Ease::OutQuad);
    for (Image* image :
         {imgLeft.Pointer(), imgRight.Pointer(), btnLeft.Pointer(), btnRight.Pointer()}) {
      image->node()->SetActive(false);
    }
  }

 public:
  // The spade at the joined X digs up the coin.
  void RightAnswer() override {
    for (Image* cross : {imgDone1.Pointer(), imgDone2.Pointer()}) {
      cross->sprite = spNone;
      cross->SetNativeSize();
    }
    imgCoin->node()->SetActive(true);
    EndsOnWin::RightAnswer();
  }

  // Digging at half a cross finds nothing, and the map is laid out again a second later.
  void CheckWrongAnswer(bool isLeft) {
    if (isDone) return;
    Image* dug = isLeft ? imgLeft.Pointer() : imgRight.Pointer();
    dug->sprite = spNone;
    dug->SetNativeSize();
    WrongAnswer();
    RestartSoon(1);
  }

 private:
  SCENE_FIELDS(btnLeft, btnRight, imgLeft, imgRight, objDone, imgDone1, imgDone2, imgCoin, spNone);
  SCENE_METHODS(CheckWrongAnswer);
};
REGISTER_COMPONENT(Level_160);
