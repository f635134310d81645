#pragma once

#include <set>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"

// Counts pieces, not contacts: each node tagged "Finish" that meets its node's trigger is handed to
// Arrive once, however often it goes in and out or however many of its edges touch:
//   class Level_N_Mouth : public FinishPieces { void Arrive(Node* piece) override; };
// Give the node a trigger collider, and each piece the tag and a collider of its own.
class FinishPieces : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override {
    Node* piece = other->node();
    if (piece->tag != "Finish" || !met_.insert(piece).second) return;
    Arrive(piece);
  }

 protected:
  virtual void Arrive(Node* piece) = 0;

 private:
  std::set<const Node*>
      met_;  // Pieces are hidden rather than destroyed, so an address stays theirs.
};
