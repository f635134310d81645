/*
 * Follows each finger from press to lift and sends its pointer events to the handlers it meets.
 * The records of the fingers last from frame to frame in the run's state. Each step first takes in
 * all touches, then looks for pinches, then handles the fingers one by one: hover, press, move,
 * lift. That order gives Enter before Down, and Up, Click, EndDrag and Exit at the end, even for a
 * touch that comes and goes in one frame.
 */
#include "engine/controls/PointerDispatch.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/RunState.h"
#include "engine/controls/PointerTarget.h"
#include "engine/controls/TouchBlocker.h"
#include "engine/host/Application.h"
#include "engine/input/InputState.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/HitTest.h"

namespace {

using enum PointerEventType;

const std::vector<Touch>& AllTouches() { return InputState::Current().touches; }

// How far a finger may stray and still stay put: 10 pixels on a screen that is 720 wide.
float DragThreshold() {
  const Vec2 screen = Application::ScreenSize();
  // The shorter side counts, so turning the screen does not change the threshold.
  return std::min(screen.x, screen.y) / 72;
}

// The targets are chosen separately and may be different nodes: on a button in a scrolling list,
// the button takes the click and the list takes the drag.
struct Finger {
  Touch touch;
  Vec2 pressPosition{0};
  PointerTarget entered, upTarget, clickTarget, dragTarget;
  bool isDragging = false;
  std::map<int, float> firstGaps;  // To each finger that was down when this one came, by its id.

  void Send(const PointerTarget& target, PointerEventType type) const {
    target.Send({type, touch.fingerId, touch.position, touch.deltaPosition, pressPosition});
  }
  float GapTo(const Finger& other) const {
    return glm::distance(touch.position, other.touch.position);
  }
};

const Canvas* RootOf(const Node* node) {
  Canvas* canvas = node ? node->GetInParent<Canvas>() : nullptr;
  return canvas ? canvas->RootCanvas() : nullptr;
}

// A finger that never left its press point taps what it pressed, even when that has moved from
// under it in answer to the press, as a sock that swings or a box that budges: the thing left the
// finger, not the finger the thing. A popup that has come over the point since stops it.
bool StayedOnItsTarget(const Finger& finger, const Node* over) {
  const Node* pressed = finger.clickTarget.node();
  return pressed && pressed->ActiveInHierarchy() && !finger.isDragging &&
         glm::distance(finger.touch.position, finger.pressPosition) <= DragThreshold() &&
         (!over || RootOf(over) == RootOf(pressed));
}

class Fingers {
 public:
  void Step() {
    // All positions are brought up to date before any finger is followed, because gaps and shared
    // targets depend on the other fingers too. A new id gets its record here.
    for (const Touch& touch : AllTouches()) fingers_[touch.fingerId].touch = touch;
    // A pinch has to cancel the clicks before a lift in this same frame can send them.
    DetectPinches();
    for (const Touch& touch : AllTouches()) Follow(fingers_.at(touch.fingerId));
  }

 private:
  void Follow(Finger& finger) {
    Node* touched = PointerDispatch::TouchedAt(finger.touch.position);
    Hover(finger, PointerTarget(touched, {Enter, Exit}));
    if (finger.touch.phase == TouchPhase::Began) Press(finger, touched);
    if (finger.touch.deltaPosition != Vec2(0)) Move(finger);
    if (!finger.touch.IsDown()) Lift(finger);
  }

  void Hover(Finger& finger, const PointerTarget& over) {
    if (over.Is(finger.entered)) return;
    // Asked before `entered` changes, while it still names the node being left. With two fingers
    // on one node, the first to leave sends no Exit and the second does.
    if (!IsShared(finger, &Finger::entered)) finger.Send(finger.entered, Exit);
    finger.entered = over;
    if (!IsShared(finger, &Finger::entered)) finger.Send(over, Enter);
  }

  void Press(Finger& finger, Node* touched) {
    if (touched && touched->GetInParent<TouchBlocker>()) {
      InputState::Current().HideFromGame(finger.touch.fingerId);
    }
    finger.pressPosition = finger.touch.position;
    finger.upTarget = PointerTarget(touched, {Up});
    finger.clickTarget = PointerTarget(touched, {Click});
    finger.dragTarget = PointerTarget(touched, {BeginDrag, Drag, EndDrag});
    // Fingers that land in the same frame each note the gap to the other.
    for (const auto& [id, other] : fingers_) {
      if (&other != &finger) finger.firstGaps[id] = finger.GapTo(other);
    }
    finger.Send(PointerTarget(touched, {Down}), Down);
  }

  void Move(Finger& finger) {
    if (!finger.isDragging && MayBeginDrag(finger)) {
      finger.isDragging = true;
      // A drag that belongs to another node takes the finger away from what it pressed: no Click
      // follows, and Up comes now. The exchange leaves that target empty, so Lift does not send Up
      // again.
      if (!finger.clickTarget.Is(finger.dragTarget)) finger.clickTarget = {};
      if (!finger.upTarget.Is(finger.dragTarget))
        finger.Send(std::exchange(finger.upTarget, {}), Up);
      finger.Send(finger.dragTarget, BeginDrag);
    }
    // The frame that begins a drag also sends its movement, right after BeginDrag.
    if (finger.isDragging) finger.Send(finger.dragTarget, Drag);
  }

  bool MayBeginDrag(const Finger& finger) const {
    const Node* dragged = finger.dragTarget.node();
    return dragged && dragged->ActiveInHierarchy() && !IsShared(finger, &Finger::dragTarget) &&
           glm::distance(finger.touch.position, finger.pressPosition) > DragThreshold();
  }

  void Lift(Finger& finger) {
    Node* touched = PointerDispatch::TouchedAt(finger.touch.position);
    const PointerTarget over(touched, {Click});
    finger.Send(finger.upTarget, Up);
    // A touch that is cancelled still gives Up, EndDrag and Exit, but no Click.
    if (finger.touch.phase == TouchPhase::Ended &&
        (over.Is(finger.clickTarget) || StayedOnItsTarget(finger, touched))) {
      finger.Send(finger.clickTarget, Click);
    }
    if (finger.isDragging) finger.Send(finger.dragTarget, EndDrag);
    Hover(finger, {});

    // `finger` refers into the map and is gone after the erase, so its id is copied first.
    const int id = finger.touch.fingerId;
    fingers_.erase(id);
    // DetectPinches looks up every noted id with `at`, which throws for one that has left the map.
    for (auto& [otherId, other] : fingers_) other.firstGaps.erase(id);
  }

  void DetectPinches() {
    for (auto& [id, finger] : fingers_) {
      for (const auto& [otherId, firstGap] : finger.firstGaps) {
        Finger& other = fingers_.at(otherId);
        // With a threshold of 10 pixels, a gap that was 200 at the press and is 212 now is a
        // pinch. Two fingers that move side by side keep their gap and are none.
        if (std::abs(finger.GapTo(other) - firstGap) > DragThreshold()) {
          finger.clickTarget = other.clickTarget = {};
        }
      }
    }
  }

  // Whether another finger has the same node in that role.
  bool IsShared(const Finger& finger, PointerTarget Finger::*role) const {
    // An empty target is never shared, since Is needs a node.
    return std::ranges::any_of(fingers_, [&](const auto& other) {
      return &other.second != &finger && (other.second.*role).Is(finger.*role);
    });
  }

  std::map<int, Finger> fingers_;
};

bool TakesTouches(Graphic& graphic) {
  if (graphic.blocks) return true;
  // A graphic with no enabled handler on its node or above lets the touch through to what lies
  // behind it, unless it blocks.
  for (const Node* node = graphic.node(); node; node = node->Parent()) {
    if (!HandlersOn(*node).empty()) return true;
  }
  return false;
}

}  // namespace

namespace PointerDispatch {

Node* TouchedAt(Vec2 screenPoint) {
  // The clamp changes any point outside the screen, so only points within it or on its edge go on.
  if (screenPoint != glm::clamp(screenPoint, Vec2(0), Application::ScreenSize())) return nullptr;
  const Graphic* graphic = HitTest(screenPoint, TakesTouches);
  return graphic ? graphic->node() : nullptr;
}

bool PressedWithin(const Node* node) {
  return std::ranges::any_of(AllTouches(), [node](const Touch& touch) {
    // Finds the touched node afresh, so the answer does not depend on whether Step has run in this
    // frame.
    return touch.phase == TouchPhase::Began && node->Holds(TouchedAt(touch.position));
  });
}

bool Scroll(Vec2 screenPoint, float notches) {
  constexpr PointerEventType kType = PointerEventType::Scroll;
  // The wheel has no finger record: its target is found for this one event and then dropped.
  return PointerTarget(TouchedAt(screenPoint), {kType})
      .Send({kType, 0, screenPoint, {0, notches}, screenPoint});
}

void Step() { RunState<Fingers>().Step(); }

}  // namespace PointerDispatch
