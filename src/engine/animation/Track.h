#pragma once

#include <glm/vec4.hpp>

#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"

// The keys of one property of one node.
class Track {
 public:
  // Of any property: up to four numbers, or a picture.
  struct Value {
    glm::vec4 numbers{0};
    Sprite sprite;
  };
  struct Property;

  // `name` is "NODE.property", and `ease` is for the keys that name none. Throws SceneError.
  Track(const std::string& name, const FieldSource& keys, Ease ease);

  float Length() const { return keys_.back().time; }
  // Notes the node's present value as the one at rest.
  void Begin();
  void ShowAt(float time);
  void ShowRest() { Show(rest_); }
  // Whether it moves its node by an amount rather than setting a value.
  bool IsOffset() const;

 private:
  struct Key {
    float time;
    Value value;
    Ease ease;  // Of the way to this key.
  };

  Key ReadKey(float time, const FieldSource& source, Ease ease) const;
  void Show(const Value& value);
  // False once the node, or the component with the property, is gone.
  bool IsAttached() const;

  Ref<Node> node_;
  const Property* property_;
  std::vector<Key> keys_;
  Value rest_;
  Value shown_;
};
