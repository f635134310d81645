/*
 * Holds the table of properties that a track can animate and finds them by name. Each entry has a
 * reader for scene values plus a getter and a setter that work on Track::Value, so tracks handle
 * numbers, pairs, colours and pictures alike. Small accessors say where a field lives, and the
 * type they return selects the matching ReadField, Pack and Unpack. A further plain field
 * therefore needs just an accessor and a table row.
 */
#include "engine/animation/TrackProperty.h"

#include <algorithm>

#include "engine/templates/SceneValue.h"
#include "engine/templates/UnknownName.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace {

using Value = Track::Value;
using Property = Track::Property;
using enum Property::Kind;

// Unused numbers are zero and stay zero when blended. A bool also comes this way, as 1 or 0.
Value Pack(float number) { return {{number, 0, 0, 0}}; }
Value Pack(Vec2 pair) { return {{pair, 0, 0}}; }
Value Pack(Color color) { return {{color.r, color.g, color.b, color.a}}; }
Value Pack(Sprite sprite) { return {.sprite = sprite}; }

// Each overload must take a value from where the Pack of the same type puts it.
void Unpack(const Value& value, float& number) { number = value.numbers.x; }
void Unpack(const Value& value, Vec2& pair) { pair = Vec2(value.numbers); }
void Unpack(const Value& value, Sprite& sprite) { sprite = value.sprite; }
void Unpack(const Value& value, Color& color) {
  color = {value.numbers.r, value.numbers.g, value.numbers.b, value.numbers.a};
}

template <class T>
Value Read(const FieldSource& source) {
  // Value-initialized, so a reader that fills in just a part leaves zeros elsewhere.
  T field{};
  ReadField(source, field);
  return Pack(field);
}

template <class... Components>
bool HasAny(const Node& node) {
  return (node.Get<Components>() || ...);
}

// The accessors return references, so one function serves for reading, writing and adding.
float& X(Node& node) { return node.rect.anchoredPosition.x; }
float& Y(Node& node) { return node.rect.anchoredPosition.y; }
Vec2& At(Node& node) { return node.rect.anchoredPosition; }
float& Angle(Node& node) { return node.rect.angle; }
Vec2& Scale(Node& node) { return node.rect.scale; }
float& ScaleX(Node& node) { return node.rect.scale.x; }
float& ScaleY(Node& node) { return node.rect.scale.y; }
// Get's result is used unchecked here and in the two accessors below. The table's isOn tests cover
// that: Find applies them on loading and Track before each use.
Color& Tint(Node& node) { return node.Get<Graphic>()->color; }
float& Fill(Node& node) { return node.Get<Image>()->fillAmount; }
Sprite& Shown(Node& node) { return node.Get<Image>()->sprite; }
float& Alpha(Node& node) {
  CanvasGroup* group = node.Get<CanvasGroup>();
  // A group's alpha takes precedence over the graphic's own. With neither there would be nothing
  // to refer to, hence the test for one or the other in the table.
  return group ? group->alpha : Tint(node).a;
}

// A property that is a plain field, which `Field` finds.
template <auto Field>
constexpr Property Plain(std::string_view name, bool (*isOn)(const Node&) = Property::Always,
                         Property::Kind kind = Smooth) {
  using T = std::remove_reference_t<std::invoke_result_t<decltype(Field), Node&>>;
  // Field is a template argument, so the lambdas capture nothing and convert to plain function
  // pointers, which lets the table be constexpr.
  return {name,
          kind,
          Read<T>,
          [](Node& node) { return Pack(Field(node)); },
          [](Node& node, const Value& value) { Unpack(value, Field(node)); },
          isOn};
}

template <auto Field>
constexpr Property OffsetOf(std::string_view name) {
  // Reading gives zero whatever the node's position, so a track counts from zero and the setter
  // receives just the change. After changes of 3 and 2, returning to rest sends -5.
  return {name, Offset, Read<float>, [](Node&) { return Value(); },
          [](Node& node, const Value& change) { Field(node) += change.numbers.x; }};
}

// Pictures must be stepped, since blending computes numbers alone and would lose the sprite. Being
// active is stepped too, because a blend between 0 and 1 would already count as true.
constexpr Property kProperties[] = {
    Plain<X>("x"),
    Plain<Y>("y"),
    Plain<At>("at"),
    OffsetOf<X>("dx"),
    OffsetOf<Y>("dy"),
    Plain<Angle>("angle"),
    Plain<Scale>("scale"),
    Plain<ScaleX>("scaleX"),
    Plain<ScaleY>("scaleY"),
    Plain<Alpha>("alpha", HasAny<CanvasGroup, Graphic>),
    Plain<Tint>("color", HasAny<Graphic>),
    Plain<Fill>("fill", HasAny<Image>),
    Plain<Shown>("sprite", HasAny<Image>, Stepped),
    {"active", Stepped, Read<bool>, [](Node& node) { return Pack(node.ActiveSelf()); },
     [](Node& node, const Value& value) { node.SetActive(value.numbers.x != 0); }},
};

}  // namespace

const Property& Property::Find(std::string_view name, const Node& node, const FieldSource& place) {
  const auto property = std::ranges::find(kProperties, name, &Property::name);
  if (property == std::end(kProperties)) {
    // The names are gathered on failure alone, for the error message.
    std::vector<std::string_view> names;
    for (const Property& each : kProperties) names.push_back(each.name);
    place.Value().Fail(UnknownName("property", name, names));
  }
  // Caught while the scene loads, so "fill" on a node without an Image is reported at its place in
  // the scene.
  if (!property->isOn(node)) {
    place.Value().Fail(
        fmt::format("'{}' has no component with the property '{}'", node.name, name));
  }
  // Refers into the constant table, so a Track can keep the address.
  return *property;
}
