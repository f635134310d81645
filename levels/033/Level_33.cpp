/*
 * Plays the level in runs. OfferRun halts the course and shows the button, onClickStart resets the
 * dinosaur and sets the course going, and a wrong answer leads back to OfferRun with the restart
 * face.
 */
#include "levels/033/Level_33.h"

#include "engine/input/Input.h"
#include "game/level/Pointer.h"
#include "levels/common/mechanisms/drags/Swipe.h"

REGISTER_COMPONENT(Level_33);

namespace {

constexpr float kShortestSwipe = 0.1f;  // World units. Anything less is a tap.

}  // namespace

void Level_33::Start() {
  BaseLevel::Start();
  // Read before the first run, as each run puts the dinosaur back here.
  posStart = dinos->Position();
  btStart->onClick.AddListener(this, [this] { onClickStart(); });
}

void Level_33::StartLevel() {
  BaseLevel::StartLevel();
  OfferRun(sprStart);
}

void Level_33::WrongAnswer() {
  BaseLevel::WrongAnswer();
  OfferRun(sprRestart);
}

// Leaving after a crash must not leave the menus frozen.
void Level_33::OnDestroy() { Time::SetScale(1); }

void Level_33::CheckWrongAnswer() {
  Time::SetScale(0);
  WrongAnswer();
}

void Level_33::CheckRightAnswer() {
  Time::SetScale(1);
  RightAnswer();
}

void Level_33::OfferRun(Sprite buttonFace) {
  course->speed = 0;  // Even if something else starts the clock again.
  SetPicture(btStart, buttonFace);
  panelStart->SetActive(true);
  btnJump->SetActive(false);
}

void Level_33::onClickStart() {
  // Undoes the freeze from CheckWrongAnswer, or a run after a crash would stand still.
  Time::SetScale(1);
  panelStart->SetActive(false);
  dinos->SetPosition(posStart);
  btnJump->SetActive(true);
  course->speed = 1;
  course->PlayDefault();
  onRun.Invoke();
}

void Level_33::CheckCutTree() {
  if (Input::PressBegan()) posDownMouse = PointerInWorld();
  if (!Input::PressEnded()) return;
  const Vec2 released = PointerInWorld();
  // From (0, 0) to (0.03, 0.04) is 0.05, so that is a tap and cuts nothing.
  if (glm::distance(posDownMouse, released) < kShortestSwipe) return;
  if (!SwipeHits(posDownMouse, released, "Tree")) return;
  Tree->SetActive(false);
  onCut.Invoke();
}
