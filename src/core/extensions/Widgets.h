#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"

class Animator;
class Graphic;
class Toggle;

// Colours of graphics, and other short cuts for widgets. A null graphic or toggle throws.
namespace CommonExtensions {

// From 0 to 255; anything beyond counts as the nearer end.
void SetAlpha(Graphic* graphic, int alpha);
void SetColor(Graphic* graphic, float r, float g, float b, float a = 1);
void SetColor255(Graphic* graphic, int r, int g, int b, int a = 255);
// The text is read as by W_SDK::Tools::GetColorHex.
void SetColorHex(Graphic* graphic, std::string_view text);
Color ToColorHex(std::string_view text);
// A pastel colour.
Color SetRandomColor(Graphic* image);

// Makes this the owner's only listener to the toggle, so that calling it again adds no second one.
void SetOnValueChanged(Toggle* toggle, const Object* owner, std::function<void(bool)> callback);

// Shows the end of the default clip. A null animator is allowed.
void PlayLastFrame(Animator* animation);

}  // namespace CommonExtensions
