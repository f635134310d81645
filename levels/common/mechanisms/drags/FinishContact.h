#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/physics/Collider2D.h"

// A tag spelt out in a template's arguments: FinishContact<Level, &Level::Strike, "shield">.
template <size_t N>
struct ContactTag {
  constexpr ContactTag(const char (&text)[N]) { std::copy_n(text, N, name); }
  constexpr std::string_view View() const { return {name, N - 1}; }
  char name[N];
};

// How often the level hears of it: at the first contact only, or each time a contact begins.
enum class Counting { Once, Each };

// Tells its level that its node's trigger has met a collider tagged "Finish", or another tag:
//   class Level_N_Box : public FinishContact<Level_N, &Level_N::CheckRightAnswer> {};
//   class Level_N_Cloth : public FinishContact<Level_N, &Level_N::Wipe, "Finish", Counting::Each>
//   {};
// Contacts with anything else are nothing, and so, by default, is every contact after the first.
// With Counting::Each a contact that has ended counts again when it begins anew: one pass each.
template <class Level, void (Level::*Reached)(), ContactTag tag = "Finish",
          Counting counting = Counting::Once>
class FinishContact : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override {
    if (isReached || other->node()->tag != tag.View()) return;
    isReached = counting == Counting::Once;
    ((*levelCurrent).*Reached)();
  }

  Ref<Level> levelCurrent;

 private:
  bool isReached = false;

  SCENE_FIELDS(levelCurrent);
};
