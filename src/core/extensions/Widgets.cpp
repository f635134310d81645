/*
 * Changes the colour of graphics and handles toggles and animators in single calls. The colour
 * setters write through ColorOf, which takes the pointer as a Ref, so the null check lies in one
 * place. Reading numbers or text as a colour is left to W_SDK::Tools.
 */
#include "core/extensions/Widgets.h"

#include <algorithm>

#include "core/text/TextTools.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/controls/Toggle.h"

namespace CommonExtensions {
namespace {

Color& ColorOf(Ref<Graphic> graphic) { return graphic->color; }

}  // namespace

void SetAlpha(Graphic* graphic, int alpha) {
  // Only the alpha changes, and the other channels stay. 51 gives 0.2, and 300 counts as 255 and
  // gives 1.
  ColorOf(graphic).a = std::clamp(alpha, 0, 255) / 255.f;
}

void SetColor(Graphic* graphic, float r, float g, float b, float a) {
  ColorOf(graphic) = W_SDK::Tools::GetColorFloat(r, g, b, a);
}

void SetColor255(Graphic* graphic, int r, int g, int b, int a) {
  ColorOf(graphic) = W_SDK::Tools::GetColor255(r, g, b, a);
}

void SetColorHex(Graphic* graphic, std::string_view text) { ColorOf(graphic) = ToColorHex(text); }

Color ToColorHex(std::string_view text) { return W_SDK::Tools::GetColorHex(text); }

Color SetRandomColor(Graphic* image) {
  constexpr float kDarkest = 200 / 255.f;
  std::vector<float> channels;
  // One channel is full, one is 200/255 and one lies between, which keeps the colour light. Each
  // goes in at a random place among those already there (1, then 2, then 3 places), so any of the
  // six orders can come out.
  for (const float channel : {1.f, kDarkest, Random::Range(kDarkest, 1.f)}) {
    const int places = channels.size() + 1;
    channels.insert(channels.begin() + Random::Range(0, places), channel);
  }
  return ColorOf(image) = {channels[0], channels[1], channels[2]};
}

void SetOnValueChanged(Toggle* toggle, const Object* owner, std::function<void(bool)> callback) {
  if (!toggle) ThrowEmptyRef();
  // The removal has to come first, or it would take the new listener away as well.
  toggle->onValueChanged.RemoveListeners(owner);
  toggle->onValueChanged.AddListener(owner, std::move(callback));
}

void PlayLastFrame(Animator* animation) {
  if (!animation) return;
  animation->speed = 1;
  animation->PlayDefault();
  animation->SkipToEnd();
}

}  // namespace CommonExtensions
