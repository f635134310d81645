/*
 * Holds both curtains to their rod while a drag runs, counts those let go open, and turns the
 * clock's hands with the finger.
 */
#include "levels/common/mechanisms/stories/PrincessLevel.h"

#include "engine/controls/PointerRelay.h"

void PrincessLevel::Start() {
  BaseLevel::Start();
  // The scene doesn't fill these two, and Update and OnEndDrag follow them without a test.
  rectCurtain_Left = theCurtain_Left->node()->Get<Curtain>();
  rectCurtain_Right = theCurtain_Right->node()->Get<Curtain>();
  WrongOnTap({theCurtain_Left, theCurtain_Right, thePrince, thePrincess, theSpeaker, theRock});
}

void PrincessLevel::Update() {
  if (isOnDrag) KeepCurtainsOnRod();
}

void PrincessLevel::OnEndDrag(bool isLeft) {
  isOnDrag = false;
  KeepCurtainsOnRod();  // The last step of the drag may have come in this very frame.
  const Curtain* curtain = isLeft ? rectCurtain_Left : rectCurtain_Right;
  if (!curtain->IsOpen()) return;
  ++countSwipe;
  // With its relay off, an opened curtain should send no second end of drag to be counted.
  curtain->node()->Get<PointerRelay>()->SetEnabled(false);
}

std::optional<Vec2> PrincessLevel::WindClock(float degrees) {
  const std::optional<Vec2> direction = dial_.Turn(kimDai);
  // Subtracted because angles grow anticlockwise.
  if (direction) kimNgan->SetAngle(kimNgan->Angle() - degrees);
  return direction;
}

void PrincessLevel::GetUp() {
  thePrincess->SetActive(false);
  thePrincess_Getup->SetActive(true);
}

void PrincessLevel::KeepCurtainsOnRod() {
  rectCurtain_Left->KeepOnRod();
  rectCurtain_Right->KeepOnRod();
}
