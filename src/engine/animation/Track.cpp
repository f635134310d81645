/*
 * Ties a "NODE.property" name to a node and a property, and shows the property's value at a given
 * time by blending between keys. Begin notes the value at rest, which is both the starting point
 * before the first key and what ShowRest returns to. Writes go through Show, which remembers the
 * last value shown so that an offset can be applied as a difference.
 */
#include "engine/animation/Track.h"

#include <algorithm>

#include "engine/animation/TrackProperty.h"
#include "engine/motion/TimedEntries.h"
#include "engine/templates/SceneValue.h"
#include "engine/templates/UnknownName.h"

Track::Track(const std::string& name, const FieldSource& keys, Ease ease) {
  // The last dot splits the name, so a node's name may hold dots: "a.b.x" is x of "a.b".
  const size_t dot = name.rfind('.');
  // Posing as a scalar from the scene lets the usual reader resolve the node, with errors placed
  // at the keys' file and line.
  const SceneValue nodeName{.kind = SceneValue::Kind::Scalar,
                            .key = name,
                            .text = name.substr(0, dot),
                            .file = keys.Value().file,
                            .line = keys.Value().line};
  ReadField(FieldSource(nodeName, name, keys.node()), node_);
  property_ = &Property::Find(name.substr(dot + 1), *node_, keys);
  // ReadKey uses property_, so the property must be found first.
  for (const auto& [time, entry] : TimedEntries(keys)) keys_.push_back(ReadKey(time, entry, ease));
}

Track::Key Track::ReadKey(float time, const FieldSource& source, Ease ease) const {
  if (source.Value().kind != SceneValue::Kind::Map) return {time, property_->read(source), ease};
  if (!source.Value().Find("to")) source.Fail("a value, or {to: VALUE, ease: EASE}");
  Key key{time, {}, ease};
  for (const auto& [name, entry] : source.Entries()) {
    if (name == "to") {
      key.value = property_->read(entry);
    } else if (name == "ease") {
      ReadField(entry, key.ease);
    } else {
      entry.Value().Fail(UnknownName("key field", name, {"to", "ease"}));
    }
  }
  return key;
}

void Track::Begin() {
  // For an offset the getter gives zero, so its rest is "not moved".
  if (IsAttached()) shown_ = rest_ = property_->get(*node_);
}

void Track::ShowAt(float time) {
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  // A time equal to a key's belongs to that key. Before the first key the way starts from rest at
  // time 0: with rest 0 and a first key of 10 at 2 seconds, a linear track shows 5 at 1 second.
  const Key last = next == keys_.begin() ? Key{0, rest_, Ease::Linear} : next[-1];
  // After the last key its value is held; a stepped property holds each value until the next key's
  // time.
  if (next == keys_.end() || property_->kind == Property::Kind::Stepped) return Show(last.value);
  const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
  Show({last.value.numbers + (next->value.numbers - last.value.numbers) * share});
}

void Track::Show(const Value& value) {
  if (!IsAttached()) return;
  // Stored before the setter runs, since that may call scripts. An offset going from 3 to 5 adds
  // 2, which keeps movement made by others.
  const Value before = std::exchange(shown_, value);
  const bool isOffset = property_->kind == Property::Kind::Offset;
  property_->set(*node_, isOffset ? Value{value.numbers - before.numbers} : value);
}

bool Track::IsOffset() const { return property_->kind == Property::Kind::Offset; }

bool Track::IsAttached() const { return node_ && property_->isOn(*node_); }
