#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dev/gui/GUI.h"

namespace Wendrel::Develope {

// An item of the developer panel.
class IDevGUIRenderer {
 public:
  virtual ~IDevGUIRenderer() = default;
  virtual const std::string& NameID() const = 0;  // Its name in its panel.
  virtual void OnGUI(const GuiRect& rect) = 0;
};
using DevItem = std::shared_ptr<IDevGUIRenderer>;

class IDevGUIContainer : public IDevGUIRenderer {
 public:
  virtual const std::vector<DevItem>& GetContents() const = 0;
  virtual void AddContent(DevItem item) = 0;
  // The first item of that name, or null.
  virtual IDevGUIRenderer* FindChild(const std::string& name) const = 0;
};

// An item that leads to another panel. Either panel may be null.
class IDevGUILinkerCommand {
 public:
  virtual ~IDevGUILinkerCommand() = default;
  virtual void Back() = 0;
  virtual void Next() = 0;
  virtual IDevGUIContainer* PrevPannel() const = 0;
  virtual IDevGUIContainer* NextPannel() const = 0;
};

class IDevGUILayoutButton {
 public:
  virtual ~IDevGUILayoutButton() = default;
  virtual void OnClick() = 0;
};

}  // namespace Wendrel::Develope
