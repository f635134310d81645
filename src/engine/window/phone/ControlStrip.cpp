/*
 * Builds the picture of the strip and finds the button under a point. Both work from the kButtons
 * table, so a button that moves there moves for drawing and for clicks alike. Items are painted in
 * the order they are added, which is why lips come before faces and faces before icons. Nothing is
 * stored here: what is lit, how the phone leans and how loud it is all come in with the status.
 */
#include "engine/window/phone/ControlStrip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/TextLayout.h"

namespace ControlStrip {
namespace {

constexpr Color kWhite;
constexpr Color kSun = Color::FromBytes(0xFF, 0xC9, 0x33);
constexpr Color kSunLip = Color::FromBytes(0xE0, 0xA4, 0x00);
constexpr Color kTeal = Color::FromBytes(0x22, 0xA6, 0x99);
constexpr Color kLip = Color::FromBytes(0xD3, 0xC7, 0xAB);

constexpr float kMiddle = kSize.x / 2;
constexpr Vec2 kButtonSize{140, 74};
constexpr float kPhoneY = 1186, kVolumeBarY = 228;

struct StripButton {
  Control control;
  float y;
  const char* icon;
  const char* key;  // On a key cap, or null for a picture of the mouse.
  const char* mouse = "";

  Rect Area() const { return Rect::Around({kMiddle, y}, kButtonSize); }
};

// From the top of the strip down. HeightOf relies on finding its control here, so a new Control
// needs a row too.
constexpr StripButton kButtons[] = {{Control::Shake, 1056, "shake", "S"},
                                    {Control::TiltLeft, 969, "tilt_left", "Q"},
                                    {Control::TiltRight, 882, "tilt_right", "E"},
                                    {Control::TiltForward, 795, "tilt_forward", "W"},
                                    {Control::TiltBack, 708, "tilt_back", "X"},
                                    {Control::Flip, 621, "flip", "F"},
                                    {Control::Pinch, 505, "pinch", nullptr, "mouse_wheel"},
                                    {Control::LeaveFinger, 418, "finger", nullptr, "mouse_right"},
                                    {Control::VolumeUp, 286, "volume_up", "="},
                                    {Control::VolumeDown, 176, "volume_down", "−"},
                                    {Control::Back, 62, "back", "Esc"}};

DrawItem Box(Vec2 centre, Vec2 size, float radius, Color color) {
  return {.shape = BoxShape{Rect::Around(centre, size), radius}, .tint = color};
}

DrawItem Icon(const std::string& name, const Affine& placement) {
  const Sprite sprite = Sprite::Load("window/" + name);
  return {.shape = PictureShape{sprite, Rect::Around(Vec2(0), sprite.NativeSize())},
          .toScreen = placement};
}

// Text hangs from its top left corner with y up, so half its width to the left and half its height
// up centres it on the cap.
void AddKeyCap(std::vector<DrawItem>& items, const std::string& key, Vec2 centre) {
  const bool isWord = key == "Esc";
  const auto label = TextLayout::Of(key, {.fontSize = isWord ? 23.f : 30.f, .color = kWhite});
  items.push_back(Box(centre, {48, 46}, 12, kInk));
  items.push_back({.shape = TextShape{label, centre + label->Size() * Vec2(-.5f, .5f)}});
}

// The lip is the same box 6 lower, so 6 units of it show below the face. A lit face sinks by 3,
// which leaves 3 showing, and takes its icon and key along.
void AddButton(std::vector<DrawItem>& items, const StripButton& button, bool lit) {
  constexpr float kRadius = 22, kLipHeight = 6, kSunkBy = 3;
  const Vec2 face(kMiddle, button.y - (lit ? kSunkBy : 0));
  items.push_back(
      Box({kMiddle, button.y - kLipHeight}, kButtonSize, kRadius, lit ? kSunLip : kLip));
  items.push_back(Box(face, kButtonSize, kRadius, lit ? kSun : kWhite));
  items.push_back(Icon(button.icon, {.origin = face - Vec2(29, 0)}));
  const Vec2 keyCentre = face + Vec2(34, 0);
  if (button.key) {
    AddKeyCap(items, button.key, keyCentre);
  } else {
    items.push_back(Icon(button.mouse, {.origin = keyCentre}));
  }
}

// Seen from the front, a phone that leans is shorter; it sinks as it leans away and rises as it
// leans towards the player.
DrawItem SmallPhone(const PhonePose& pose) {
  // A jolt of 4 shifts the phone by 8 and turns it 4 degrees further, the way a positive roll
  // does. A pitch of 40 lowers it by 10 and shortens it to about 0.77 of its height.
  const Vec2 at(kMiddle + 2 * pose.jolt, kPhoneY - pose.pitch / 4);
  const float height = std::cos(glm::radians(pose.pitch));
  return Icon("phone", Affine::From(at, -pose.roll - pose.jolt, {1, height}));
}

// The filled part keeps its left end on the bar's. At volume 0.25 it is 29 wide and centred at 82
// - 43.5 = 38.5, so it starts at 24, as the bar does.
void AddVolumeBar(std::vector<DrawItem>& items, float volume) {
  constexpr Vec2 kBar{116, 12};
  const Vec2 filled = kBar * Vec2(volume, 1);
  items.push_back(Box({kMiddle, kVolumeBarY}, kBar, kBar.y, kLip));
  items.push_back(Box({kMiddle - (kBar.x - filled.x) / 2, kVolumeBarY}, filled, kBar.y, kTeal));
}

}  // namespace

std::optional<Control> ControlAt(Vec2 point) {
  for (const StripButton& button : kButtons) {
    // Taller than the face, to take in the lip. Rows are at least 87 apart and a button is 74
    // high, so even 6 more at both top and bottom, 86 in all, lets no two buttons claim a point.
    if (button.Area().Grown({0, 6}).Contains(point)) return button.control;
  }
  return std::nullopt;
}

float HeightOf(Control control) {
  return std::ranges::find(kButtons, control, &StripButton::control)->y;
}

DrawList Draw(const PhoneStatus& status) {
  DrawList strip{kSize, kBackground, {SmallPhone(status.pose)}};
  for (const StripButton& button : kButtons) {
    AddButton(strip.items, button, status.lit.Has(button.control));
  }
  AddVolumeBar(strip.items, status.volume);
  return strip;
}

}  // namespace ControlStrip
