#pragma once

#include <functional>

#include "dev/panel/IDevGUI.h"

namespace Wendrel::Develope {

// A line of text. Its action gets the whole text after every edit, not just after the last.
class DevInput : public IDevGUIRenderer {
 public:
  using Action = std::function<void(const std::string&)>;

  DevInput(std::string nameID, Action action)
      : nameID_(std::move(nameID)), onInputComplete(std::move(action)) {}

  const std::string& NameID() const override { return nameID_; }
  void OnGUI(const GuiRect& rect) override {
    std::string text = GUI::TextField(rect, m_Input);
    if (text == m_Input) return;
    m_Input = std::move(text);
    if (onInputComplete) onInputComplete(m_Input);
  }

 private:
  std::string nameID_;
  Action onInputComplete;
  std::string m_Input;
};

}  // namespace Wendrel::Develope
