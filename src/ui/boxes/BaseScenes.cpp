/*
 * Keeps the stack of open boxes, sorts their canvases and sends the back key to the newest. The
 * stack lives in RunState rather than in a scene object, so the functions that boxes call need no
 * instance. Adding or removing an entry sorts the rest again. It also reads and writes the
 * preferences that name each scene's predecessor.
 */
#include "ui/boxes/BaseScenes.h"

#include <ranges>

#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "ui/boxes/BackObj.h"

namespace {

// Followed by a scene's name, the preference that names the scene before it.
const std::string keyScene = "PrevOf";

struct BackStack {
  std::vector<Ref<BackObj>> _backObjs;  // The oldest first.
  bool isLockEscape = false;
  std::function<void()> actionStackEmty;
};

BackStack& Stack() { return RunState<BackStack>(); }

// A scene goes by the name of its root.
const std::string& SceneNameOf(const Node* node) {
  return node->Parent() ? SceneNameOf(node->Parent()) : node->name;
}

}  // namespace

void BaseScenes::AddNewBackObj(BackObj* obj) {
  Stack()._backObjs.push_back(obj);
  SettingOderLayerPopup();
}

void BaseScenes::Remove(const BackObj* obj) {
  BackStack& stack = Stack();
  // A closing box is removed twice, by IDoOff and by OnDisable. Stopping here keeps
  // actionStackEmty from running again the second time.
  if (!std::erase(stack._backObjs, obj)) return;
  if (stack._backObjs.empty() && stack.actionStackEmty) stack.actionStackEmty();
  SettingOderLayerPopup();
}

// Numbers the boxes afresh from the oldest, which closes any gaps. With a popup, an unsorted entry
// and another popup, the popups get BASE_INDEX_LAYER and the number after it; the unsorted one
// uses up none.
void BaseScenes::SettingOderLayerPopup() {
  int order = BASE_INDEX_LAYER;
  // Over a copy, since an entry's callback may open or close a box.
  for (const Ref<BackObj>& entry : std::vector(Stack()._backObjs)) {
    if (entry->SortAt(order)) ++order;
  }
}

std::vector<std::string> BaseScenes::OpenBoxNames() {
  std::vector<std::string> names;
  for (const Ref<BackObj>& entry : Stack()._backObjs) names.push_back(entry->Name());
  return names;
}

void BaseScenes::SetLockEscape(bool isLockEscape) { Stack().isLockEscape = isLockEscape; }

void BaseScenes::SetActionStackEmty(std::function<void()> actionStackEmty) {
  Stack().actionStackEmty = std::move(actionStackEmty);
}

void BaseScenes::Update() {
  if (Stack().isLockEscape) return;
  if (Input::KeyReleased(Key::Escape)) ProcessBackBtn();
  if (!Input::KeyPressed(Key::A)) return;
  for (const Ref<BackObj>& entry : std::views::reverse(Stack()._backObjs)) {
    Debug::Info("_backObjs {}", entry->Name());
  }
}

void BaseScenes::ProcessBackBtn() {
  if (Stack()._backObjs.empty()) return OnBaseBack();
  BackObj* top = Stack()._backObjs.back();
  // A top box that forbids it swallows the key: nothing beneath closes, and OnBaseBack does not
  // run.
  if (top->allowBack) top->DoOff();
}

// Cleared directly, not through Remove, so actionStackEmty does not run as the scene goes away.
void BaseScenes::OnDisable() { Stack()._backObjs.clear(); }

void BaseScenes::OnDestroy() {
  Stack()._backObjs.clear();
  Stack().actionStackEmty = nullptr;
}

// In a scene whose root is named Game, this reads "PrevOfGame".
std::string BaseScenes::PrevScene() const {
  return PlayerPrefs::GetString(keyScene + SceneNameOf(node()));
}

void BaseScenes::LoadSceneSavePrev(const std::string& sceneName) {
  PlayerPrefs::SetString(keyScene + sceneName, SceneNameOf(node()));
}

void BaseScenes::LoadPrevScene() {
  if (PrevScene().empty()) Application::Quit();
}
