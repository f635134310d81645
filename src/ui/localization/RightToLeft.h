#pragma once

#include "engine/scene/Node.h"

// Mirrors a piece of a screen while the language reads right to left, as phone apps do: the
// children of its node trade sides, and a bar or a text among them starts from the other end. With
// `turn`, the node's own drawing faces the other way too, for an arrow or a pointing hand. Texts
// are never turned; they run right to left by themselves. It follows a change of language.
class RightToLeft : public Component {
 public:
  void Awake() override;

  bool turn = false;

  SCENE_FIELDS(turn);

 private:
  void Follow();

  bool mirrored_ = false;
};
