/*
 * Carries out clicks on the panel's buttons, which switch the current panel, close the developer
 * panel or run an action.
 */
#include "dev/panel/items/DevButtons.h"

#include "core/text/Split.h"
#include "dev/panel/DevGUIRenderer.h"

namespace Wendrel::Develope {

void BaseDevButton::OnGUI(const GuiRect& rect) {
  if (GUI::Button(rect, NameID())) OnClick();
}

void DevButtonBack::Back() {
  prevPannel_ ? DevGUIRenderer::SetPannel(prevPannel_) : DevGUIRenderer::ToggleVisible(false);
}

void DevButtonNext::Next() { DevGUIRenderer::SetPannel(NextPannel()); }

void DevButtonDelegate::OnClick() {
  if (onClick) onClick();
}

void DevButtonDelegate::OnGUI(const GuiRect& rect) {
  BaseDevButton::OnGUI(rect);
  // Set after drawing, so a new name shows in the next pass; FindChild compares this name too.
  if (getName) SetNameID(SplitText(getName(), '/').back());
}

}  // namespace Wendrel::Develope
