/*
 * Sizes and draws a picture, or a plain box or oval when no sprite is set. Draw first fits the
 * picture into the node's rectangle, then lays the shadow under it, then adds either the picture
 * or the plain shape. A lip is a second, darker box added before the face.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Image);

namespace {

constexpr Color kShadow = Color::FromBytes(0x2E, 0x2A, 0x47, 31);
constexpr Vec2 kShadowSize{0.8f, 0.14f};  // Of the picture's width.
constexpr Color kLipOfWhite = Color::FromBytes(0xE9, 0xE0, 0xCC);

// Strong colours deepen; pale ones turn warm, as grey would look dirty on the paper.
Color LipColor(const Color& face) {
  const auto deepen = [](float channel) { return 0.87f * std::pow(std::max(channel, 0.f), 1.35f); };
  const Color deep{deepen(face.r), deepen(face.g), deepen(face.b), face.a};
  // The weakest channel decides: pure red has 0 and takes the deep colour, (0.87, 0, 0), while
  // white has 1 and takes the warm one.
  return Lerp(deep, face * kLipOfWhite, std::min({face.r, face.g, face.b}));
}

bool Unsized(const RectTransform& rect) {
  // With its anchors apart, a node of zero delta still has its parent's extent, so it is not
  // unsized.
  return rect.sizeDelta == Vec2(0) && rect.anchorMin == rect.anchorMax;
}

}  // namespace

void Image::Awake() { SizeIfUnsized(); }

void Image::SizeIfUnsized() {
  if (Unsized(node()->rect)) SetNativeSize();
}

// With its anchors together, the size is all in the delta.
RectTransform Image::RectOnWaking() const {
  // Works on a copy, so the node is unchanged. The test must stay the same as in SizeIfUnsized.
  RectTransform rect = node()->rect;
  if (Unsized(rect) && sprite) rect.sizeDelta = sprite.NativeSize();
  return rect;
}

void Image::SetNativeSize() {
  if (sprite) SetSize(sprite.NativeSize());
}

void Image::Draw(Painter& painter, const Rect& rect) {
  if (fillAmount <= 0 || color.a <= 0 || rect.IsEmpty()) return;
  const Rect picture = PictureRect(rect);
  if (shadow) DrawShadow(painter, picture);
  if (sprite) {
    painter.Add({.shape = PictureShape{sprite, picture, border},
                 .tint = color,
                 .cutout = FillCutout(picture, fillMethod, fillAmount)});
    return;
  }
  // Both boxes are shorter by the lip: at height 50 and lip 6 each is 44 high, and the lower one
  // shows for 6.
  if (lip > 0) DrawPlain(painter, {rect.min, rect.max - Vec2(0, lip)}, LipColor(color));
  DrawPlain(painter, {rect.min + Vec2(0, lip), rect.max}, color);
}

Rect Image::PictureRect(const Rect& rect) const {
  if (!sprite || !preserveAspect || border > 0) return rect;
  // A 50x50 sprite in 200x100 has ratios 4 and 2, so it is drawn at 100x100. A centred pivot
  // leaves 50 free on either side.
  const Vec2 ratio = rect.Size() / sprite.NativeSize();
  const Vec2 spare = rect.Size() - sprite.NativeSize() * std::min(ratio.x, ratio.y);
  const Vec2 pivot = node()->rect.pivot;
  return {rect.min + spare * pivot, rect.max - spare * (1.f - pivot)};
}

void Image::DrawShadow(Painter& painter, const Rect& picture) const {
  const RectTransform& place = node()->rect;
  // Multiplied after the node's own turn and scale, this cancels the turn and keeps the scale, so
  // the shadow stays level under a tilted picture.
  const Affine unturn = Affine::From({0, 0}, 0, place.scale).Inverse() *
                        Affine::From({0, 0}, -place.angle, place.scale);
  const Vec2 size = kShadowSize * picture.Size().x;
  // A little above the edge, as pictures have a margin under their feet.
  const Vec2 centre{picture.Centre().x, picture.min.y + size.y / 4};
  painter.Add({.shape = EllipseShape{Rect::Around(centre, size)},
               .toScreen = unturn,
               .tint = kShadow.WithAlpha(kShadow.a * color.a)});
}

void Image::DrawPlain(Painter& painter, const Rect& rect, const Color& tint) const {
  DrawItem item{.tint = tint, .cutout = FillCutout(rect, fillMethod, fillAmount)};
  if (ellipse) {
    item.shape = EllipseShape{rect};
  } else if (fillAmount >= 1) {
    item.shape = BoxShape{rect, radius};
  } else {
    // The box itself is shortened, so that a bar keeps its round end.
    const float diameter = std::min({2 * radius, rect.Size().x, rect.Size().y});
    // The diameter is capped by the sides: radius 20 in a bar 30 high gives 30, not 40.
    item.shape = BoxShape{FilledPart(rect, fillMethod, fillAmount, diameter), radius};
  }
  painter.Add(std::move(item));
}
