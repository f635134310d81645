/*
 * Runs a timed round in which eggs fall until time is up or one breaks. StartFallingEgg resets the
 * clocks, and Update then advances them together, laying eggs and winning once timePlay passes
 * timeEnd. A failure clears the yard and brings the play button back.
 */
#include "levels/102/Level_102.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "levels/102/Level_102_Egg.h"

REGISTER_COMPONENT(Level_102);

namespace {

constexpr Vec2 kBasketStart{-21, -362};

}  // namespace

void Level_102::StartLevel() {
  BaseLevel::StartLevel();
  ShowCountdown();
}

void Level_102::StartFallingEgg() {
  // A second call during play would set the clocks back.
  if (isEnd || isStastFallingEgg) return;
  timePlay = timeDelta = 0;
  timeDelay.Restart();
  timeCurrent = kCountdownStart;
  ShowCountdown();
  isStastFallingEgg = true;
  btnPlay->SetActive(false);
  onStart.Invoke();
}

void Level_102::Update() {
  if (!isStastFallingEgg) return;
  const float seconds = Time::Delta();
  timePlay += seconds;
  timeDelta += seconds;
  if (timeDelta >= kCountdownStep) {
    // Only the display; the win hangs on timePlay. It stays at 0 if timeEnd outlasts the count.
    timeCurrent = std::max(timeCurrent - 1, 0.f);
    ShowCountdown();
    timeDelta = 0;
  }
  if (timeDelay.Due(seconds)) FallingEgg();
  if (timePlay > timeEnd) RightAnswer();
}

void Level_102::FallingEgg() {
  const float x = Random::Range(left->LocalPosition().x, right->LocalPosition().x);
  Node* copy = pool.Take(&*templatesEgg, eggs);
  copy->SetLocalPosition({x, left->LocalPosition().y});
  copy->SetLocalAngle(0);
  copy->SetActive(true);
  auto* egg = copy->Get<Level_102_Egg>();
  // Clears the caught and broken marks, with which the egg would ignore whatever it touches.
  egg->Drop();
  lsEgg.push_back(egg);
  hen->node()->SetLocalX(x);
  hen->Play("lay");
}

// A breaking egg calls this before WrongAnswer, so the loop there doesn't hide it. Dead references
// go too.
void Level_102::RemoveEgg(Level_102_Egg* egg) {
  std::erase_if(lsEgg, [egg](const Ref<Level_102_Egg>& other) { return !other || other == egg; });
}

void Level_102::RightAnswer() {
  isStastFallingEgg = false;
  timeCurrent = 0;  // The countdown agrees with the win.
  ShowCountdown();
  EndsOnWin::RightAnswer();
}

void Level_102::WrongAnswer() {
  if (isEnd) return;
  EndsOnWin::WrongAnswer();
  isStastFallingEgg = false;
  // Only the broken egg is left to be seen.
  for (const auto& egg : lsEgg) {
    if (egg) egg->SetActive(false);
  }
  lsEgg.clear();
  O_Egg->SetLocalPosition(kBasketStart);
  btnPlay->SetActive(true);
  timeCurrent = kCountdownStart;
  ShowCountdown();
  RestartSoon(kRestartSeconds);
}
