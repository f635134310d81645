/*
 * Lays out a panel's items in columns, filled from top to bottom and then to the right, inside a
 * scroll view.
 */
#include "dev/panel/items/DevPannel.h"

#include <algorithm>

#include "dev/panel/DevGUIRenderer.h"

namespace Wendrel::Develope {

DevPannel::DevPannel(std::string name) : nameID_(std::move(name)) {
  // The orientation is read just once, here, so a panel keeps its layout when the screen turns
  // later.
  if (!DevGUIRenderer::IsLandscape()) return;
  perColumnShowCount = 9;
  ScrollViewY = 30;
  ScrollViewW = 1136;
  ScrollViewH = 640;
}

void DevPannel::AddContent(DevItem item) {
  // Only the same object is refused; two items may share a name, and FindChild then returns the
  // first.
  if (std::ranges::count(contents_, item) == 0) contents_.push_back(std::move(item));
}

IDevGUIRenderer* DevPannel::FindChild(const std::string& name) const {
  const auto found = std::ranges::find(contents_, name, &IDevGUIRenderer::NameID);
  return found == contents_.end() ? nullptr : found->get();
}

void DevPannel::OnGUI(const GuiRect&) {
  // With 9 to a column, 20 items need 20 / 9 + 1 = 3 columns.
  const int columns = std::ssize(contents_) / perColumnShowCount + 1;
  const GUI::ScrollView view({0, float(ScrollViewY), float(ScrollViewW), float(ScrollViewH)},
                             scrollPos, Vec2(btnWidth * columns, ScrollViewH));
  // By index, since a button may add items.
  for (int i = 0; i < std::ssize(contents_); ++i) contents_[i]->OnGUI(GetRect(i));
}

GuiRect DevPannel::GetRect(int index) const {
  // With 9 to a column, index 10 lands in column 1, row 1, both counted from 0.
  return {float(index / perColumnShowCount * (btnWidth + btnSpacing)),
          float(index % perColumnShowCount * (btnHeight + btnSpacing)), float(btnWidth),
          float(btnHeight)};
}

}  // namespace Wendrel::Develope
