/*
 * Delivers a native message by wrapping its text as a scalar SceneValue, binding that to the
 * matching methods on the node's components, and then running the bound calls.
 */
#include "sdk/bridge/NativeMessage.h"

#include "engine/base/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/templates/SceneValue.h"

namespace {

std::vector<std::function<void()>> CallsOn(Node* node, std::string_view method,
                                           const std::string& text) {
  SceneValue value;
  value.kind = SceneValue::Kind::Scalar;
  value.text = text;
  const FieldSource argument(value, method, node);

  std::vector<std::function<void()>> calls;
  for (const auto& component : node->Components()) {
    const MethodList methods = component->sceneBindings.AllMethods();
    for (const MethodList::Method& offered : methods.All()) {
      // The argument is local and the call runs after this function returns, so bind must read the
      // value now.
      if (offered.name == method) calls.push_back(offered.bind(&argument, node));
    }
  }
  return calls;
}

}  // namespace

void SendNativeMessage(std::string_view objectName, std::string_view method,
                       const std::string& text) {
  std::vector<std::function<void()>> calls;
  // A missing node leaves the list empty and gives the same warning as a node without a receiver.
  if (Node* node = Scene::Find(objectName)) calls = CallsOn(node, method, text);
  if (calls.empty()) Debug::Warning("nothing on '{}' receives the message {}", objectName, method);
  // The walk over the components has ended by now, so a receiver that adds or removes some does
  // not disturb it.
  for (const auto& call : calls) Debug::Guarded(call);
}
