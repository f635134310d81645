/*
 * Plays the logo from fade-in to removal. IShowLogo runs the steps strictly in turn: fade in,
 * shine, wait for OnResOk, hold and fade out, then onComplete.
 */
#include "game/start/LogoTransition.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Template.h"

REGISTER_COMPONENT(LogoTransition);

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kHoldSeconds = 0.8f;
constexpr float kLingerSeconds = 0.2f;

}  // namespace

LogoTransition* LogoTransition::Create(bool taptapChanel) {
  auto* logo =
      Template::Load("StartRes/Prefabs/LogoTransition").Instantiate()->Get<LogoTransition>();
  logo->m_TaptapWithChannel = taptapChanel;
  logo->m_TaptapChannelIcon->color = Color().WithAlpha(0);
  logo->m_TaptapChannelIcon->SetActive(taptapChanel);
  logo->m_Group->alpha = 0;
  return logo;
}

Routine LogoTransition::IShowLogo() {
  co_await ILogoFadeIn();
  co_await IShowLight();
  // An unset OnResOk counts as not ready, so the logo stays until the creator has set one that
  // returns true.
  co_await Until([this] { return OnResOk && OnResOk(); });
  co_await ILogoFadeOut();
  onComplete.Invoke();
  node()->Destroy(kLingerSeconds);
}

Routine LogoTransition::ILogoFadeIn() { return FadeTo(1); }

Routine LogoTransition::IShowLight() {
  m_Shiny->Play([this] { _isShinyPlaying = true; });
  co_await Until([this] { return _isShinyPlaying; });
}

Routine LogoTransition::ILogoFadeOut() {
  co_await Seconds(kHoldSeconds);
  // Not awaited, so it runs beside the fade of the group, and the equal length makes both end
  // together.
  tween::Fade(backdrop, 0, kFadeSeconds);
  co_await FadeTo(0);
}

Routine LogoTransition::FadeTo(float alpha) {
  if (m_TaptapWithChannel) tween::Fade(m_TaptapChannelIcon, alpha, kFadeSeconds);
  const Tween fade = tween::Fade(m_Group, alpha, kFadeSeconds);
  co_await fade.Finished();
}
