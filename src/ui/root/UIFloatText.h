#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "ui/text/CustomImageText.h"

// The toast: a short message on a plate that grows with it.
class UIFloatText : public Component {
 public:
  // Plays the clip "Play" from its start.
  void Show(const std::string& text);
  void SetText(const std::string& text);
  void SetHeight();
  void Update() override { SetHeight(); }

  OptionalRef<CustomImageText> m_Text;  // Beside a Stack with `fitHeight`.
  Ref<Animator> _Animator;
  float m_Border = 40;  // The height added around the text.

  SCENE_FIELDS(m_Text, _Animator, m_Border);
};
