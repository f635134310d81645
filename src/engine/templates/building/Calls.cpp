// Reads an event: calls of the form "target.Method(argument)", bound to the methods they name.

#include <fmt/core.h>

#include <ranges>

#include "engine/templates/Fields.h"
#include "engine/templates/UnknownName.h"
#include "engine/templates/building/NodeOrigin.h"

namespace {

constexpr std::string_view kSetActive = "SetActive";

// The names are views into the field's text, so a Call must not outlive it.
struct Call {
  std::string_view target;  // May be empty.
  std::string_view method;
  // Unset for both Method and Method(). An empty text has to be passed in quotes, as Method("").
  std::optional<SceneValue> argument;
};

// Where the method is looked for, in this order.
struct Receivers {
  std::vector<Component*> components;
  // Null when the node has been destroyed since the scene was built.
  Node* node = nullptr;
};

std::string_view Unquoted(std::string_view text) {
  // The size check keeps a lone quote mark from counting as both the opening and the closing one.
  const bool quoted =
      text.size() >= 2 && text.front() == text.back() && (text[0] == '"' || text[0] == '\'');
  return quoted ? text.substr(1, text.size() - 2) : text;
}

Call ParseCall(const FieldSource& source) {
  const std::string expected = "a call such as Method, Method(7) or node.Method";
  std::string_view text = source.Text(expected);
  Call call;
  // The argument is cut off before the dot is looked for, so a dot inside it does no harm:
  // "door.Open(a.b)" leaves "door.Open" and the argument "a.b".
  if (const size_t open = text.find('('); open != text.npos) {
    if (!text.ends_with(')')) source.Fail(expected);
    const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    if (!inside.empty()) {
      call.argument =
          source.Value().Derive(SceneValue::Kind::Scalar, std::string(Unquoted(inside)));
    }
    text = text.substr(0, open);
  }
  const size_t dot = text.rfind('.');
  if (dot != text.npos) call.target = text.substr(0, dot);
  // Without a dot, npos + 1 wraps round to 0 and the whole text is the method.
  call.method = text.substr(dot + 1);
  return call;
}

void AddComponents(const NodeOrigin& origin, std::vector<Component*>& components) {
  if (!origin.node) return;
  for (const auto& component : origin.node->Components()) components.push_back(component.get());
}

// The recursion comes before the node's own components, so those of the root are tried first and
// those of the sender last.
void AddFromRootDown(const NodeOrigin& origin, std::vector<Component*>& components) {
  if (origin.parent) AddFromRootDown(*origin.parent, components);
  AddComponents(origin, components);
}

// Climbs from the node itself towards the root. On one node, the first matching component wins.
Component* NearestOfType(const NodeOrigin& origin, std::string_view type) {
  std::vector<Component*> components;
  AddComponents(origin, components);
  for (Component* component : components) {
    if (ComponentRegistry::IsA(component, type)) return component;
  }
  return origin.parent ? NearestOfType(*origin.parent, type) : nullptr;
}

// A target is tried as a component type on the sender or above it, and only then as a node's name,
// so a type wins over a node of the same name. Without a target, the sender and all its ancestors
// are searched, but the node to receive SetActive is the sender itself.
Receivers FindReceivers(const FieldSource& source, std::string_view target) {
  const NodeOrigin& sender = *source.node()->origin;
  Receivers receivers;
  if (target.empty()) {
    AddFromRootDown(sender, receivers.components);
    receivers.node = sender.node;
  } else if (Component* component = NearestOfType(sender, target)) {
    receivers = {{component}, component->node()};
  } else if (const NodeOrigin* named = sender.FindAround(target, source.Value())) {
    AddComponents(*named, receivers.components);
    receivers.node = named->node;
  } else if (ComponentRegistry::Find(target)) {
    // The type exists, so the fault is where it was looked for, not how it was spelt.
    source.Value().Fail(fmt::format("expected a {} on this node or above it", target));
  } else {
    source.Value().Fail(sender.DescribeUnknown(target));
  }
  return receivers;
}

std::function<void()> Bind(const FieldSource& source, const Call& call,
                           const MethodList::Method& method) {
  if (!call.argument) {
    if (method.takes == MethodList::Takes::Value) source.Fail("a call with an argument");
    return method.bind(nullptr, source.node());
  }
  if (method.takes == MethodList::Takes::Nothing) source.Fail("a call without an argument");
  // Lives only until Bind returns, so the bound function must not keep a pointer to it.
  const FieldSource argument(*call.argument, method.name, source.node());
  return method.bind(&argument, source.node());
}

void AddCall(const FieldSource& source, Event<>& event) {
  const Call call = ParseCall(source);
  const Receivers receivers = FindReceivers(source, call.target);
  if (!receivers.node) return;  // A copy's call to a node that has been destroyed.

  std::vector<std::string_view> known;
  // Besides trying to bind the call, this collects each name it passes, so that a failure can
  // suggest from all of them.
  const auto tryOn = [&](const Object* receiver, const MethodList& methods) {
    // Goes backwards, so that of several methods with one name the last added is bound.
    for (const MethodList::Method& method : methods.All() | std::views::reverse) {
      known.push_back(method.name);
      if (method.name != call.method) continue;
      event.AddListener(receiver, Bind(source, call, method));
      return true;
    }
    return false;
  };
  for (const Component* component : receivers.components) {
    if (tryOn(component, component->sceneBindings.AllMethods())) return;
  }
  // The node's own SetActive comes last, so a component's method of that name takes precedence.
  // With a component type as the target, it switches the whole node that holds the component.
  MethodList ofNode;
  ofNode.Add(kSetActive, receivers.node, &Node::SetActive);
  if (!tryOn(receivers.node, ofNode))
    source.Value().Fail(UnknownName("method", call.method, known));
}

}  // namespace

void ReadField(const FieldSource& source, Event<>& field) {
  for (const FieldSource& call : source.Items()) AddCall(call, field);
}
