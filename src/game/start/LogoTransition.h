#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/effects/Shine.h"

// The logo, which covers the screen while the game loads.
class LogoTransition : public Component {
 public:
  // With `taptapChanel`, the icon of that store is shown beside the logo.
  static LogoTransition* Create(bool taptapChanel);

  void Start() override { StartRoutine(IShowLogo()); }

  std::function<bool()> OnResOk;  // The logo stays until this holds.
  Event<> onComplete;             // After it has faded out.

 private:
  Routine IShowLogo();
  Routine ILogoFadeIn();
  Routine IShowLight();
  Routine ILogoFadeOut();
  Routine FadeTo(float alpha);

  Ref<Image> m_LogoImage, m_TaptapChannelIcon;
  Ref<Shine> m_Shiny;
  Ref<CanvasGroup> m_Group;
  Ref<Graphic> backdrop;  // Hides the home screen, which opens while the logo is still faint.
  bool m_TaptapWithChannel = false;
  bool _isShinyPlaying = false;  // Despite its name, set when the shine has ended.

  SCENE_FIELDS(m_LogoImage, m_TaptapChannelIcon, m_Shiny, m_Group, backdrop);
};
