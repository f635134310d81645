/*
 * Places an item in the panel tree by walking its path from the root, one segment at a time. Enter
 * finds the panel for a segment or has AddPannel make it, and the item goes into the last panel
 * reached.
 */
#include "dev/panel/DevViewMaker.h"

#include "core/singleton/ISingleton.h"
#include "core/text/Split.h"
#include "dev/panel/DevGUIRenderer.h"
#include "dev/panel/items/DevButtons.h"
#include "dev/panel/items/DevPannel.h"
#include "engine/base/Debug.h"

namespace Wendrel::Develope::DevViewMaker {
namespace {

IDevGUIContainer* AddPannel(IDevGUIContainer* parent, const std::string& name) {
  const auto pannel = std::make_shared<DevPannel>(name);
  pannel->AddContent(std::make_shared<DevButtonBack>("返回", parent));
  parent->AddContent(std::make_shared<DevButtonNext>(name, pannel));
  // The plain pointer stays valid, since the parent owns the button and the button owns the panel.
  return pannel.get();
}

IDevGUIContainer* Enter(IDevGUIContainer* container, const std::string& segment) {
  IDevGUIRenderer* child = container->FindChild(segment);
  if (!child) return AddPannel(container, segment);
  if (auto* inner = dynamic_cast<IDevGUIContainer*>(child)) return inner;
  const std::string type = Core::SimpleTypeName(typeid(*child));
  // The usual case for an existing panel: its name finds the DevButtonNext that leads to it, not
  // the panel itself.
  if (const auto* linker = dynamic_cast<IDevGUILinkerCommand*>(child)) {
    if (linker->NextPannel()) return linker->NextPannel();
    Debug::Error("<color=red>{0}</color> 没有下级界面", type);
  } else {
    Debug::Error("<color=red>{0}</color> type=={1} , 不是 IDevGUIContainer 类型", type, type);
  }
  return container;
}

}  // namespace

void AddContent(const std::string& path, DevItem item) {
  IDevGUIContainer* container = DevGUIRenderer::root();
  if (!container) return Debug::Error("the developer panel is not built yet: {}", item->NameID());
  // Empty segments are skipped, so "A//B" equals "A/B" and an empty path means the root.
  for (const std::string& segment : SplitText(path, '/')) {
    if (!segment.empty()) container = Enter(container, segment);
  }
  container->AddContent(std::move(item));
}

}  // namespace Wendrel::Develope::DevViewMaker
