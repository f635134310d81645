#include "engine/physics/Collider2D.h"
#include "engine/widgets/Graphic.h"
#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/FinishContact.h"
#include "levels/common/mechanisms/drags/HomePlaces.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

class Level_128_Matches;

// Only a flame lights a candle. The doll's house matchbox is a real one, only tiny: pinched to
// size, it opens, and its match is struck on the box's side and held to the wick.
class Level_128 : public EndsOnWin<BaseLevel> {
 public:
  // A decoy dropped: all three go back where they stood.
  void WrongAnswer() override {
    EndsOnWin::WrongAnswer();
    decoyHomes.SendBack();
  }

  // The match has been struck on the box's side.
  void GetMatches() {
    fireMatch->SetActive(true);
    boxMatches->SetEnabled(false);
  }

  // The lit match has reached the wick.
  void GetFire() {
    fireCandle->SetActive(true);
    RightAnswer();
  }

 private:
  Ref<Node> matchesScale;
  Ref<Node> boxOpenAt;  // In front of the house, where the grown box is seen whole.
  float maxMatchesScale = 1.3f;
  Ref<ZoomObject> zoomObject;
  Ref<HitArea> boxTouch;  // Wide for the pinch, only the box itself once it is open.
  Ref<DragUI> matches;
  Ref<Image> imgMatches;
  Sprite spMatchesDone;  // The box open.
  Ref<Node> matchObj, fireMatch, fireCandle;
  Ref<Level_128_Matches> Matches;
  Ref<BoxCollider2D> boxMatches;  // The striking side.
  Ref<Node> tf1, tf2, tf3;        // The decoys.
  HomePlaces decoyHomes;

  void Start() override;
  void OnDisable() override { StopAllRoutines(); }
  void OpenBox();

  SCENE_FIELDS(matchesScale, boxOpenAt, maxMatchesScale, zoomObject, boxTouch, matches, imgMatches,
               spMatchesDone, matchObj, Matches, fireMatch, boxMatches, fireCandle, tf1, tf2, tf3);
};

// On the match: its picture and trigger come on with the box's opening, and striking it on the
// side tagged "shield" lights it.
class Level_128_Matches : public FinishContact<Level_128, &Level_128::GetMatches, "shield"> {
 public:
  void ActiveMatches() {
    imageMacth->SetEnabled(true);
    collider->SetEnabled(true);
  }

 private:
  Ref<Image> imageMacth;
  Ref<Collider2D> collider;

  SCENE_FIELDS(imageMacth, collider);
};
REGISTER_COMPONENT(Level_128_Matches);

// On the match's flame, hidden until it is struck: the wick, tagged "Finish", catches from it.
class Level_128_Fire : public FinishContact<Level_128, &Level_128::GetFire> {};
REGISTER_COMPONENT(Level_128_Fire);

void Level_128::Start() {
  EndsOnWin::Start();
  decoyHomes.Remember({tf1, tf2, tf3});
  maxMatchesScale = 0.45f;  // The size of a real box, from the doll's size.
  StartRoutine(WhenGrown(matchesScale, maxMatchesScale, [this] { OpenBox(); }));
}

void Level_128::OpenBox() {
  Matches->ActiveMatches();
  zoomObject->isCanZoom = false;
  boxTouch->hitPadding = Vec2(0);
  matches->SetActiveDrag(false);
  imgMatches->sprite = spMatchesDone;
  // Grown, it comes out of the doll's house and opens wide in front of it.
  tween::MoveLocal(matchesScale, boxOpenAt->LocalPosition(), 0.6f).SetEase(Ease::OutQuad);
  tween::Scale(imgMatches, 2.0f, 1).Then([this] { matchObj->SetActive(true); });
}
REGISTER_COMPONENT(Level_128);
