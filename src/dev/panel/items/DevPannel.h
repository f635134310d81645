#pragma once

#include "dev/panel/IDevGUI.h"

namespace Wendrel::Develope {

// A scrolling grid of items, filled column by column. It keeps the layout of the screen's
// orientation at the time when it was made. Sizes are in the units of DevGUIRenderer::SetMatrix.
class DevPannel : public IDevGUIContainer {
 public:
  explicit DevPannel(std::string name);

  const std::vector<DevItem>& GetContents() const override { return contents_; }
  void AddContent(DevItem item) override;
  IDevGUIRenderer* FindChild(const std::string& name) const override;
  const std::string& NameID() const override { return nameID_; }
  void OnGUI(const GuiRect& ignored) override;

  // The cell of an item, in the scrolling content.
  GuiRect GetRect(int index) const;

 private:
  int btnWidth = 200;
  int btnHeight = 50;
  int perColumnShowCount = 15;
  int btnSpacing = 10;
  Vec2 scrollPos{0};
  int ScrollViewY = 100;
  int ScrollViewW = 640;
  int ScrollViewH = 1138;
  std::vector<DevItem> contents_;
  std::string nameID_;
};

}  // namespace Wendrel::Develope
