#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RunState.h"
#include "engine/input/Input.h"

// One thing done to the focused text field.
struct TextEdit {
  enum class Kind { Insert, Compose, KeyStroke };

  Kind kind = Kind::Insert;
  std::string text;
  Key key = Key::Escape;
};

// This frame's input, for the engine's own use: InputFeed writes it, and the game reads it through
// Input.
struct InputState {
  static InputState& Current() { return RunState<InputState>(); }

  // Keeps a finger that has just come down from the game, for as long as it stays down.
  void HideFromGame(int fingerId) {
    hiddenFingers.insert(fingerId);
    std::erase_if(gameTouches, [=](const Touch& touch) { return touch.fingerId == fingerId; });
    if (pressFinger != fingerId) return;
    pressFinger.reset();
    pressBegan = false;
  }

  std::vector<Touch> touches;
  std::set<int> hiddenFingers;
  std::vector<Touch> gameTouches;  // `touches` without the hidden ones.

  std::optional<int> pressFinger;
  bool pressBegan = false;
  bool pressEnded = false;
  Vec2 pressPosition{0};
  std::optional<Vec2> eventPosition;  // Set while a pointer event is handled.

  Vec3 acceleration{0, -1, 0};

  std::set<Key> keysPressed, keysHeld, keysReleased;
  int keyBlockers = 0;  // How many KeyBlockers are at work.

  Ref<Object> textFocus;  // While it is set, keys become edits.
  std::vector<TextEdit> edits;
};
