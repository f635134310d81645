#pragma once

#include <initializer_list>
#include <vector>

#include "engine/controls/PointerHandler.h"

// The handlers on one node that a finger is dealing with. They may vanish at any time.
class PointerTarget {
 public:
  PointerTarget() = default;
  // The nearest node, from `touched` upwards, that handles any of `types`. Empty if there is none.
  PointerTarget(Node* touched, std::initializer_list<PointerEventType> types);

  Node* node() const { return node_; }
  // Whether both are the same node, and that still exists.
  bool Is(const PointerTarget& other) const { return node() && node() == other.node(); }
  // True when a handler took it.
  bool Send(const PointerEvent& event) const;

 private:
  Ref<Node> node_;
  std::vector<Ref<PointerHandler>> handlers_;
};

// The enabled handlers on `node` itself.
std::vector<PointerHandler*> HandlersOn(const Node& node);
