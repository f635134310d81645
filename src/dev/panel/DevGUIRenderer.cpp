/*
 * Keeps the panel tree, the panel on show and the open flag in one State, which the functions here
 * read and change. Init builds the tree, buttons move through it with SetPannel, and OnGUI draws
 * the current panel between SetMatrix and BackMatrix, or nothing while closed.
 */
#include "dev/panel/DevGUIRenderer.h"

#include "dev/panel/DevelopeButtonRegister.h"
#include "dev/panel/items/DevButtons.h"
#include "dev/panel/items/DevPannel.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"

namespace Wendrel::Develope::DevGUIRenderer {
namespace {

struct State {
  // Kept, since the items' actions may use them.
  std::vector<std::unique_ptr<DevelopeButtonRegister>> registrations;
  std::shared_ptr<IDevGUIContainer> root;
  // Not owned: it points into the tree that `root` keeps alive.
  IDevGUIContainer* m_CurrentContainer = nullptr;
  Vec2 m_OriginMatrix{1};
  bool isOpen = false;
};

State& Current() { return RunState<State>(); }

}  // namespace

void Init() {
  // The root must be set before the registers run, since DevViewMaker::AddContent refuses items
  // without one.
  SetRoot(std::make_shared<DevPannel>("Root"));
  root()->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
  Current().registrations =
      DevUtility::CreateInherit<DevelopeButtonRegister>(&DevelopeButtonRegister::Init);
  SetPannel(root());
}

void OnGUI() {
  if (!IsOpen() || !CurrentContainer()) return;
  const Vec2 size = Application::ScreenSize();
  const GuiRect screen{0, 0, size.x, size.y};
  GUI::Box(screen);
  SetMatrix();
  CurrentContainer()->OnGUI(screen);
  BackMatrix();
}

IDevGUIContainer* root() { return Current().root.get(); }

void SetRoot(std::shared_ptr<IDevGUIContainer> container) {
  Current().m_CurrentContainer = container.get();
  Current().root = std::move(container);
}

IDevGUIContainer* CurrentContainer() { return Current().m_CurrentContainer; }

void SetPannel(IDevGUIContainer* container) {
  if (container) Current().m_CurrentContainer = container;
}

bool IsOpen() { return Current().isOpen; }
void ToggleVisible(bool visible) { Current().isOpen = visible; }

bool IsLandscape() { return Application::ScreenSize().x > Application::ScreenSize().y; }
Vec2 ReferenceSize() { return IsLandscape() ? Vec2(1138, 640) : Vec2(640, 1138); }

void SetMatrix() {
  // There is one slot for the old matrix, so pairs of SetMatrix and BackMatrix must not be nested.
  Current().m_OriginMatrix = GUI::Matrix();
  // A portrait screen of 1280 by 2276 gives a scale of 2 on both axes; other proportions stretch
  // the axes unequally.
  GUI::Matrix() = Application::ScreenSize() / ReferenceSize();
}

void BackMatrix() { GUI::Matrix() = Current().m_OriginMatrix; }

}  // namespace Wendrel::Develope::DevGUIRenderer
