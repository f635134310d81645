/*
 * Declares the buttons of the developer panel. BaseDevButton draws itself under its name and calls
 * OnClick, which each kind answers in its own way: back and next buttons go to another panel, and
 * a delegate button runs a function. Back and next buttons also tell through the linker interface
 * where they lead, which lets a path be followed through them.
 */
#pragma once

#include <functional>

#include "dev/panel/IDevGUI.h"

namespace Wendrel::Develope {

class BaseDevButton : public IDevGUIRenderer, public IDevGUILayoutButton {
 public:
  explicit BaseDevButton(std::string name) : nameID_(std::move(name)) {}

  const std::string& NameID() const override { return nameID_; }
  // Also changes what NameID returns, and so the name by which a panel finds this button.
  void SetNameID(std::string name) { nameID_ = std::move(name); }
  void OnGUI(const GuiRect& rect) override;

 private:
  std::string nameID_;
};

// Shows the panel before, which outlives it. Without one it closes the developer panel.
class DevButtonBack : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonBack(std::string name, IDevGUIContainer* prevPannel)
      : BaseDevButton(std::move(name)), prevPannel_(prevPannel) {}

  void OnClick() override { Back(); }
  void Back() override;
  void Next() override {}
  IDevGUIContainer* PrevPannel() const override { return prevPannel_; }
  IDevGUIContainer* NextPannel() const override { return nullptr; }

 private:
  // Not owned, because the panel before already owns this one through its DevButtonNext; shared
  // ownership here would close a cycle and neither panel would be freed.
  IDevGUIContainer* prevPannel_;
};

// Owns the panel that it shows.
class DevButtonNext : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonNext(std::string name, std::shared_ptr<IDevGUIContainer> nextPannel)
      : BaseDevButton(std::move(name)), nextPannel_(std::move(nextPannel)) {}

  void OnClick() override { Next(); }
  void Back() override {}
  void Next() override;
  IDevGUIContainer* PrevPannel() const override { return nullptr; }
  IDevGUIContainer* NextPannel() const override { return nextPannel_.get(); }

 private:
  std::shared_ptr<IDevGUIContainer> nextPannel_;
};

// Runs an action. With `getName`, its label follows the last segment of that path.
class DevButtonDelegate : public BaseDevButton {
 public:
  DevButtonDelegate(std::string name, std::function<void()> action)
      : DevButtonDelegate(std::move(name), nullptr, std::move(action)) {}
  DevButtonDelegate(std::string name, std::function<std::string()> nameGetter,
                    std::function<void()> action)
      : BaseDevButton(std::move(name)),
        onClick(std::move(action)),
        getName(std::move(nameGetter)) {}

  void OnClick() override;
  void OnGUI(const GuiRect& rect) override;

 private:
  // Either function may be empty: without an action a click does nothing, and without a getter the
  // name stays.
  std::function<void()> onClick;
  std::function<std::string()> getName;
};

}  // namespace Wendrel::Develope
