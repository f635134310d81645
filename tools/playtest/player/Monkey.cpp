/*
 * Plays at random: Act throws the dice once for the kind of action, and the chosen method throws
 * again for its places and durations. Gestures go through the Player, while pausing and reopening
 * go to the PhoneEvents callbacks. All throws come from dice_, so adding, removing or reordering
 * one changes everything that a given seed does afterwards.
 */
#include "tools/playtest/player/Monkey.h"

#include <algorithm>

#include "engine/controls/InputField.h"
#include "engine/controls/PointerDispatch.h"
#include "engine/host/Application.h"
#include "engine/widgets/walk/SceneWalk.h"

namespace {

constexpr const char* kTexts[] = {"",       "0",
                                  "7",      "12",
                                  "-3",     "1.5",
                                  " 9 ",    "99999999999999999999",
                                  "abc",    "<color=red>",
                                  "{0} %s", "答え",
                                  "٤٢",     "a line that is much too long for any field"};
// Not the keys that change the speed of the game: the rest of the script would run at that speed.
constexpr Key kKeys[] = {Key::Escape,    Key::Escape, Key::Enter,
                         Key::Backspace, Key::Left,   Key::Space};
// Phones, a phone's split screen, a tablet, and one turned on its side.
constexpr Vec2 kScreens[] = {{720, 1280}, {1080, 2400}, {720, 720}, {1536, 2048}, {1280, 720}};

}  // namespace

void Monkey::Act() {
  // With a field in focus, half of the acts type into it. The other half go through the table
  // below.
  if (InputField::Focused() && Below(2)) return Type();
  const size_t permille = Below(1000);
  // The limits add up, so each share is the difference from the one before: taps 45%, drags 20%,
  // pinches 5%. A throw of 660 is a pinch, and 925 or more, 7.5%, just waits.
  if (permille < 450) return Tap();
  if (permille < 650) return Drag();
  if (permille < 700) return Pinch();
  if (permille < 780) return Hold();
  if (permille < 810) return player_.Shake();
  if (permille < 850) return Tilt();
  if (permille < 900) return PressKey();
  if (permille < 920) return PauseAndResume();
  if (permille < 925) return Reopen();
  player_.Wait(Between(0.1f, 1.5f));
}

void Monkey::Tap() {
  const Vec2 point = Aim();
  // One time in five it taps three times on the same spot.
  for (int taps = Below(5) ? 1 : 3; taps > 0; --taps) player_.Tap(point);
}

void Monkey::Drag() {
  const Vec2 from = Aim();
  const Vec2 to = Below(2) ? Aim() : Anywhere();
  player_.Drag(from, to, Between(0.05f, 0.6f));
}

void Monkey::Pinch() {
  const Vec2 point = Aim();
  // Factors between 0.7 and 1.5 are left out, as they would hardly change the gap.
  player_.Pinch(point, Below(2) ? Between(1.5f, 4) : Between(0.25f, 0.7f));
}

// Up to four fingers, which may wander, and are lifted in any order.
void Monkey::Hold() {
  std::vector<int> fingers(1 + Below(4));
  for (int& finger : fingers) {
    // Down has to follow at once: it marks the finger as taken, so the next FreeFinger gives
    // another number.
    finger = player_.FreeFinger();
    player_.Down(finger, Aim());
  }
  player_.Wait(Between(0.1f, 2));
  std::ranges::shuffle(fingers, dice_);
  for (int finger : fingers) {
    if (Below(3) == 0) player_.Move(finger, Anywhere(), 0.2f);
    player_.Up(finger);
  }
}

void Monkey::Tilt() {
  const Vec3 rest = Input::Acceleration();
  const Vec2 down = Rotated({0, -1}, Between(0, 360));
  // The first two parts have length 1 together, so the vector is never zero and can be normalized.
  player_.Tilt(glm::normalize(Vec3(down, Between(-1, 1))));
  player_.Wait(Between(0.1f, 1));
  player_.Tilt(rest);
}

void Monkey::Type() { player_.Type(kTexts[Below(std::size(kTexts))]); }

void Monkey::PressKey() { player_.Press(kKeys[Below(std::size(kKeys))]); }

void Monkey::PauseAndResume() {
  phone_.setPaused(true);
  player_.Wait(Between(0.1f, 3));
  phone_.setPaused(false);
}

void Monkey::Reopen() { phone_.reopen(kScreens[Below(std::size(kScreens))]); }

float Monkey::Between(float min, float max) {
  return std::uniform_real_distribution(min, max)(dice_);
}

Vec2 Monkey::Anywhere() { return Vec2{Between(0, 1), Between(0, 1)} * Application::ScreenSize(); }

Vec2 Monkey::Aim() {
  if (Below(5) == 0) return Anywhere();
  std::vector<PlacedGraphic> graphics = WalkScene();
  std::ranges::shuffle(graphics, dice_);
  for (const PlacedGraphic& placed : graphics) {
    const Node* node = placed.graphic->node();
    const Vec2 centre = placed.toScreen.Point(placed.rect.Centre());
    // The graphic must sit under a handler and also be what a touch at its centre really reaches,
    // which rules out those covered by something else.
    if (node->GetInParent<PointerHandler>() && PointerDispatch::TouchedAt(centre) == node) {
      return centre;
    }
  }
  return Anywhere();
}
