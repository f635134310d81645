/*
 * Ties a loaded bundle to a scene node named after it, so that the two go together.
 */
#include "assets/bundle/ABObject.h"

#include "core/singleton/ComponentSingletonCreator.h"

namespace Wendrel::Asset {

ABObject* ABObject::Create(const std::string& abname, std::shared_ptr<AssetBundle> abundle) {
  Node* abGroup = Core::ComponentSingletonCreator::FindObjectByPath("[ABGroup]", true);
  ABObject* holder = Node::Create(abname, abGroup)->Add<ABObject>();
  holder->abName = abname;
  holder->bundle = std::move(abundle);
  return holder;
}

void ABObject::Unload(bool unloadAllLoadedObjects) {
  // The bundle is emptied and not just released, since others may hold a share of it through
  // GetBundle. The holder must not be used after this.
  if (bundle) bundle->Unload(unloadAllLoadedObjects);
  node()->Destroy();
}

}  // namespace Wendrel::Asset
