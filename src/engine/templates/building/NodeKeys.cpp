/*
 * Copies a node's own keys from its definition into the live node. ReadNodeKeys ties each key to
 * an address and lets the address's type choose the ReadField to run. Keys that need a check or a
 * conversion go through small wrapper types that refer to the node's members. Component and
 * structural keys are passed over.
 */
#include "engine/templates/building/NodeKeys.h"

#include <algorithm>

#include "engine/templates/Shorthand.h"
#include "engine/templates/UnknownName.h"
#include "engine/templates/loading/Merge.h"

namespace {

constexpr int kLayerCount = 32;
// These have done their work by the time that a node is made.
constexpr std::string_view kStructuralKeys[] = {"name", "base", "order", "children"};

// The keys that are more than a member of the node. Each is a type of field.
struct Anchor {
  RectTransform& rect;
};
struct Fill {
  RectTransform& rect;
};
struct Layer {
  int& number;
};

void ReadField(const FieldSource& source, Anchor& anchor) {
  std::vector<float> numbers;
  ReadField(source, numbers);
  const size_t count = numbers.size();
  if (count != 2 && count != 4) source.Fail("[x, y] or [x0, y0, x1, y1]");
  anchor.rect.anchorMin = {numbers[0], numbers[1]};
  // Two numbers serve as both corners, so [0.5, 1] anchors to a point. Of four, the last two are
  // the upper corner.
  anchor.rect.anchorMax = {numbers[count - 2], numbers[count - 1]};
}

void ReadField(const FieldSource& source, Fill& fill) {
  bool fills = false;
  ReadField(source, fills);
  // "fill: false" leaves the anchors as they are. Entries are read in order, so of "anchor" and a
  // true "fill" the later one wins.
  if (!fills) return;
  fill.rect.anchorMin = Vec2(0);
  fill.rect.anchorMax = Vec2(1);
}

void ReadField(const FieldSource& source, Layer& layer) {
  ReadField(source, layer.number);
  if (layer.number < 0 || layer.number >= kLayerCount) source.Fail("a number from 0 to 31");
}

[[noreturn]] void FailUnknown(const SceneValue& entry, const FieldList& fields) {
  std::vector<std::string_view> keys = Shorthand::Keys();
  keys.insert(keys.end(), std::begin(kStructuralKeys), std::end(kStructuralKeys));
  for (const FieldList::Field& field : fields.All()) keys.push_back(field.name);
  entry.Fail(UnknownName("key", entry.key, keys));
}

}  // namespace

bool ReadNodeKeys(const SceneValue& definition, Node& node) {
  RectTransform& rect = node.rect;
  Anchor anchor{rect};
  Fill fill{rect};
  Layer layer{node.layer};
  // Returned and not applied here, because the caller must hold back the root's state until the
  // tree is complete.
  bool active = true;
  FieldList fields;
  // Names and members are paired by position, so both lists must keep the same order.
  fields.Add("at, size, scale, angle, pivot", rect.anchoredPosition, rect.sizeDelta, rect.scale,
             rect.angle, rect.pivot);
  fields.Add("anchor, fill, active, tag, layer", anchor, fill, active, node.tag, layer);

  for (const SceneValue& entry : definition.items) {
    if (IsComponentKey(entry.key) || std::ranges::count(kStructuralKeys, entry.key)) continue;
    const FieldList::Field* field = fields.Find(entry.key);
    if (!field) FailUnknown(entry, fields);
    field->read({entry, entry.key, &node}, field->address, true);
  }
  return active;
}
