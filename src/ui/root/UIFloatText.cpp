/*
 * Sets the toast's text, restarts its clip and sizes the plate to the text's scaled height plus
 * the border.
 */
#include "ui/root/UIFloatText.h"

REGISTER_COMPONENT(UIFloatText);

void UIFloatText::Show(const std::string& text) {
  SetText(text);
  _Animator->Play("Play");
  SetHeight();
}

void UIFloatText::SetText(const std::string& text) { m_Text->SetText(text); }

void UIFloatText::SetHeight() {
  if (m_Text) SetSize({Size().x, m_Border + m_Text->Size().y * m_Text->LocalScale().y});
}
