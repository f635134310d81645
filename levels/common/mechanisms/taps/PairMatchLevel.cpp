#include "levels/common/mechanisms/taps/PairMatchLevel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Time.h"
#include "engine/widgets/HitTest.h"
#include "levels/common/mechanisms/taps/Ring.h"

namespace {

constexpr float kPickSeconds = 0.12f;
constexpr float kJoinSeconds = 0.35f;
constexpr float kRingAround = 1.3f;  // The ring's size, of the picked button's larger side.

// Whole seconds, at least two digits: "30", "05".
std::string TwoDigits(long seconds) { return (seconds < 10 ? "0" : "") + std::to_string(seconds); }

// The button whose picture is topmost at a screen point, or null.
PairMatchButton* ButtonAt(Vec2 screenPoint) {
  Graphic* hit = HitTest(screenPoint, [](Graphic& graphic) {
    return graphic.node()->GetInParent<PairMatchButton>() != nullptr;
  });
  return hit ? hit->node()->GetInParent<PairMatchButton>() : nullptr;
}

}  // namespace

void PairMatchButton::Awake() { restScale_ = node()->LocalScale(); }

bool PairMatchButton::Handles(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Up;
}

void PairMatchButton::OnPointer(const PointerEvent& event) {
  if (done_) return;
  PairMatchButton* picked = levelCurrent->Picked();
  if (event.type == PointerEventType::Down) {
    pickedByPress_ = picked == nullptr;
    // A press on another than the picked one answers at once; one on the picked one waits to see
    // whether the finger lets it go or carries it to another.
    if (picked != this) levelCurrent->Onclick(index, id);
    return;
  }
  const bool keep = std::exchange(pickedByPress_, false);
  if (picked != this) return;
  PairMatchButton* under = ButtonAt(event.position);
  if (under == this) {
    if (!keep) levelCurrent->Onclick(index, id);
  } else if (under && !under->done_) {
    levelCurrent->Onclick(under->index, under->id);
  }
}

void PairMatchButton::Pick(bool picked) {
  tween::Scale(node(), picked ? restScale_ * kLift : restScale_, kPickSeconds);
}

// Out of play, it lets taps through to whatever it passes over or stands in front of.
void PairMatchButton::Matched(PairMatchButton* partner) {
  done_ = true;
  tween::Kill(node());
  for (Graphic* graphic : node()->GetAllInChildren<Graphic>()) graphic->raycastTarget = false;
  if (!joins) {
    if (!partner->joins) node()->SetActive(false);
    return;
  }
  node()->SetLocalScale(restScale_);
  if (node()->Parent() == partner->node()->Parent()) {
    const int at = partner->node()->SiblingIndex();
    node()->SetSiblingIndex(node()->SiblingIndex() < at ? at : at + 1);
  }
  const Vec2 to = partner->node()->LocalPosition() + joinAt;
  tween::MoveLocal(node(), to, kJoinSeconds);
  tween::Scale(node(), restScale_ * joinScale, kJoinSeconds);
}

void PairMatchLevel::Start() {
  EndsOnWin::Start();
  time = timeLimit;
}

PairMatchButton* PairMatchLevel::Picked() const {
  return index < 0 ? nullptr : lsAva[index].Pointer();
}

void PairMatchLevel::Onclick(int tapped, int pair) {
  if (isEnd || isFaild) return;
  isStart = true;
  if (id_Current == -1) {
    id_Current = pair;
    Pick(tapped, true);
  } else if (tapped == index) {
    Pick(tapped, false);
  } else if (pair == id_Current) {
    Match(tapped);
  } else {
    Fail();
  }
}

void PairMatchLevel::Pick(int tapped, bool picked) {
  lsAva[tapped]->Pick(picked);
  index = picked ? tapped : -1;
  if (!picked) id_Current = -1;
  if (!ringPicked) return;
  ringPicked->node()->SetActive(picked);
  if (!picked) return;
  const Node* button = lsAva[tapped]->node();
  const Vec2 size = button->Size() * glm::abs(button->LocalScale());
  ringPicked->node()->SetPosition(button->Position());
  ringPicked->node()->SetSize(Vec2(std::max(size.x, size.y) * kRingAround));
  DrawRing(ringPicked.Pointer(), 0.25f);
}

void PairMatchLevel::Match(int tapped) {
  PairMatchButton* first = lsAva[index].Pointer();
  PairMatchButton* second = lsAva[tapped].Pointer();
  Pick(index, false);
  first->Matched(second);
  second->Matched(first);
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
  if (clockHand) clockHand->SetLocalAngle(-360 * (1 - time / timeLimit));
}
