#include "levels/common/mechanisms/taps/PairMatchLevel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Time.h"

namespace {

// Whole seconds, at least two digits: "30", "05".
std::string TwoDigits(long seconds) { return (seconds < 10 ? "0" : "") + std::to_string(seconds); }

}  // namespace

void PairMatchButton::CheckButton() { levelCurrent->Onclick(index, id); }

void PairMatchButton::Pick(bool picked) {
  Image* view = node()->Get<Image>();
  if (picked) restColor_ = view->color;
  view->color = picked ? Color(1, 0.85f, 0, 1) : restColor_;
}

void PairMatchLevel::Start() {
  EndsOnWin::Start();
  time = timeLimit;
}

void PairMatchLevel::Onclick(int tapped, int pair) {
  if (isEnd || isFaild) return;
  isStart = true;
  if (id_Current == -1) {
    id_Current = pair;
    index = tapped;
    lsAva[tapped]->Pick(true);
  } else if (tapped == index) {
    lsAva[tapped]->Pick(false);
    id_Current = index = -1;
  } else if (pair == id_Current) {
    Match(tapped);
  } else {
    Fail();
  }
}

void PairMatchLevel::Match(int tapped) {
  lsAva[index]->node()->SetActive(false);
  lsAva[tapped]->node()->SetActive(false);
  id_Current = index = -1;
  if (++countDone == int(lsAva.size()) / 2) RightAnswer();
}

// The level starts again, so nothing more is taken until it does.
void PairMatchLevel::Fail() {
  isFaild = true;
  WrongAnswer();
  RestartSoon(kRestartSeconds);
}

void PairMatchLevel::Update() {
  EndsOnWin::Update();
  if (timeLimit <= 0 || !isStart || isFaild || isEnd) return;
  time = std::max(0.f, time - Time::Delta());
  ShowTime();
  if (time <= 0) Fail();
}

void PairMatchLevel::ShowTime() {
  if (txtTimeReset) txtTimeReset->text = TwoDigits(std::lround(time));
}
