/*
 * Declares the components that the template tests set, link and call, and a fixture that builds
 * scenes from text. Their macros list the fields and methods a scene may name, and the first field
 * listed is the one a single value sets.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "tests/support/EngineTest.h"

// Components that have one of everything that a scene can set or call.

enum class Mood { Calm, Cross };
SCENE_ENUM(Mood, Calm, Cross);

struct Tinted : Component {
  Color tint;
  SCENE_FIELDS(tint);
};

struct Sample : Tinted {
  struct Stop {
    float time = 0;
    Vec2 at{0};
    RECORD_FIELDS(time, at);
  };

  Sprite picture;
  int count = 0;
  Mood mood = Mood::Calm;
  std::vector<Stop> stops;
  Template spawn;
  OptionalRef<Node> extra;
  SCENE_FIELDS(picture, count, mood, stops, spawn, extra);
};

struct Linker : Component {
  // Reads through the link without a check, so waking works only if links are set beforehand.
  void Awake() override { countOnWaking = target->count; }

  Ref<Sample> target;
  int countOnWaking = -1;
  SCENE_FIELDS(target);
};

struct Lister : Component {
  std::vector<Ref<Sample>> row;
  SCENE_FIELDS(row);
};

struct Bell : Component {
  Event<> ring, knock;
  SCENE_FIELDS(ring, knock);
};

struct Ear : Component {
  void Hear() { heard += "!"; }
  void Say(const std::string& words) { heard += words; }
  void Count(int number) { heard += std::to_string(number); }
  void Meet(Node* node) { heard += node->name; }

  std::string heard;
  SCENE_METHODS(Hear, Say, Count, Meet);
};

// Adds nothing, but lets tests see that a derived component is found as an Ear.
struct KeenEar : Ear {};

class TemplateTest : public EngineTest {
 protected:
  void WritePicture(const std::string& path) { WriteResource(path + ".svg", "<svg/>"); }
  static Node* Build(const std::string& yaml) { return Template::Parse(yaml).Instantiate(); }
};
