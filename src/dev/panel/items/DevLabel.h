/*
 * Draws a line of centred text on a tinted box. The getter is called in every pass, so the text
 * follows its source, while NameID keeps the name given at the start and lookups by name still
 * work.
 */
#pragma once

#include <functional>

#include "dev/panel/DevDrawStyle.h"
#include "dev/panel/IDevGUI.h"

namespace Wendrel::Develope {

// Shows the getter's text, or else its name.
class DevLabel : public IDevGUIRenderer {
 public:
  explicit DevLabel(std::string nameID, std::function<std::string()> nameGetter = {})
      : nameID_(std::move(nameID)), getName(std::move(nameGetter)) {}

  const std::string& NameID() const override { return nameID_; }
  void OnGUI(const GuiRect& rect) override {
    GUI::Box(rect, DevDrawStyle::Get().labelBackgroundStyle);
    GUI::Label(rect, getName ? getName() : nameID_, DevDrawStyle::Get().labelStyle);
  }

 private:
  std::string nameID_;
  std::function<std::string()> getName;
};

}  // namespace Wendrel::Develope
