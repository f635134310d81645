#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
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

// The same, told to the scene rather than to a script: calls the scene's methods when a contact of
// its node's collider begins with a collider of the tag that names them.
//   ContactRelay: {triggers: {Finish: RightAnswer, Objects: [WrongAnswer, frog.Play(hop)]}}
//   ContactRelay: {collisions: {Knife: Bounce}, once: true}
// `triggers` hears contacts where either collider is a trigger, `collisions` those between solids.
// A method that takes a Node* gets the relay's node. With `once`, only the first contact with any
// of the listed tags is told; otherwise each that begins.
class ContactRelay : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Relay(triggers, other); }
  void OnCollisionEnter2D(Collider2D* other) override { Relay(collisions, other); }

  std::map<std::string, Event<>> triggers, collisions;
  bool once = false;

 private:
  void Relay(std::map<std::string, Event<>>& calls, const Collider2D* other) {
    const auto call = calls.find(other->node()->tag);
    if (isReached || call == calls.end()) return;
    isReached = once;
    call->second.Invoke();
  }

  bool isReached = false;

  SCENE_FIELDS(triggers, collisions, once);
};
