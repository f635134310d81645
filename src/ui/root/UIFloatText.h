#pragma once

#include <string>

#include "engine/scene/Node.h"

class Animator;
class CustomImageText;

// The toast: a short message on a plate that grows with it.
class UIFloatText : public Component {
 public:
  // Plays the clip "Play" from its start.
  void Show(const std::string& text);
  void SetText(const std::string& text);
  void SetHeight();
  void Update() override { SetHeight(); }

  OptionalRef<CustomImageText> m_Text;
  Ref<Animator> _Animator;
  float m_Border = 40;  // The height added around the text.
};
