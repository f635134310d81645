/*
 * Gives the game a read-only view of the frame's InputState, which InputFeed::BeginFrame fills.
 * Touches come from the list without hidden fingers, the press from its own fields, and all three
 * key queries pass through one gate that text focus or a key blocker shuts.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/input/InputState.h"

namespace {

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"escape", Key::Escape}, {"back", Key::Escape},
    {"enter", Key::Enter},   {"backspace", Key::Backspace},
    {"delete", Key::Delete}, {"tab", Key::Tab},
    {"home", Key::Home},     {"end", Key::End},
    {"left", Key::Left},     {"right", Key::Right},
    {"up", Key::Up},         {"down", Key::Down},
    {"space", Key::Space},   {"a", Key::A},
    {"b", Key::B},           {"m", Key::M},
    {"period", Key::Period}, {"comma", Key::Comma},
    {"slash", Key::Slash}};

const InputState& State() { return InputState::Current(); }

bool GameSees(const std::set<Key>& keys, Key key) {
  return !State().textFocus && State().keyBlockers == 0 && keys.contains(key);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  // Only `name` is lowered, so the table must stay in lower case. The unsigned parameter keeps
  // bytes above 127 from reaching tolower as negative numbers.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& [known, key] : kKeyNames) {
    if (std::ranges::equal(name, known, {}, lower)) return key;
  }
  return std::nullopt;
}

namespace Input {

const std::vector<Touch>& Touches() { return State().gameTouches; }

bool PressBegan() { return State().pressBegan; }
// Already true in the frame of PressBegan, as AddTouch sets both together.
bool PressHeld() { return State().pressFinger.has_value(); }
bool PressEnded() { return State().pressEnded; }
Vec2 PointerPosition() { return State().eventPosition.value_or(State().pressPosition); }

Vec3 Acceleration() { return State().acceleration; }

bool KeyPressed(Key key) { return GameSees(State().keysPressed, key); }
bool KeyHeld(Key key) { return GameSees(State().keysHeld, key); }
bool KeyReleased(Key key) { return GameSees(State().keysReleased, key); }

}  // namespace Input
