#pragma once

#include "engine/animation/Track.h"

// Something about a node that a track can change.
struct Track::Property {
  enum class Kind {
    Smooth,
    Stepped,  // Jumps at each key.
    Offset    // Zero at rest; `set` is given the change, so that others can move the node too.
  };

  // Throws SceneError, at `place`, when there is no such property or `node` lacks it.
  static const Property& Find(std::string_view name, const Node& node, const FieldSource& place);
  static bool Always(const Node&) { return true; }

  std::string_view name;
  Kind kind;
  Value (*read)(const FieldSource&);
  Value (*get)(Node&);
  void (*set)(Node&, const Value&);
  bool (*isOn)(const Node&) = Always;
};
