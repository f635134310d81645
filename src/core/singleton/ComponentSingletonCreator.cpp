/*
 * Finds or builds the node a component singleton lives on, and destroys it on disposal. The
 * unit-test flag in RunState affects both ends: singletons may be made without a running engine,
 * and disposal takes the whole tree.
 */
#include "core/singleton/ComponentSingletonCreator.h"

#include "core/extensions/Hierarchy.h"
#include "engine/Engine.h"
#include "engine/base/RunState.h"

namespace Wendrel::Core::ComponentSingletonCreator {
namespace {

struct Mode {
  bool isUnitTest = false;
};

}  // namespace

bool IsUnitTestMode() { return RunState<Mode>().isUnitTest; }
void SetIsUnitTestMode(bool on) { RunState<Mode>().isUnitTest = on; }
bool MayCreate() { return IsUnitTestMode() || Engine::IsRunning(); }

Node* FindObjectByPath(std::string_view path, bool build, bool /*dontDestroy*/) {
  if (path.empty()) return nullptr;
  const size_t slash = path.find('/');
  // "W_SDK/TimeMgr" gives "W_SDK" as the root to look up and leaves "TimeMgr" to GetChild.
  const std::string first(path.substr(0, slash));
  Node* root = Scene::Find(first);
  if (!root && build) root = Node::Create(first);
  if (slash == path.npos) return root;
  Node* last = nullptr;
  return CommonExtensions::GetChild(root, path.substr(slash + 1), build, last) ? last : nullptr;
}

void DestroyObjectOf(const Component* singleton) {
  Node* node = singleton->node();
  // Outside unit tests the parents stay, as they may hold other singletons.
  if (IsUnitTestMode()) {
    while (node->Parent()) node = node->Parent();
    node->SetActive(false);
  }
  node->Destroy();
}

}  // namespace Wendrel::Core::ComponentSingletonCreator
