#include "engine/widgets/effects/Shine.h"

#include <utility>

#include "engine/widgets/walk/ShapeBounds.h"

REGISTER_COMPONENT(Shine);

namespace {

constexpr float kSlant = 0.35f;  // How far the band leans, over its height.

// Passes on, of each item, only the part under the band, in the band's colour.
class BandPainter final : public Painter {
 public:
  BandPainter(Painter& target, const Shine& shine, float progress)
      : target_(target), shine_(shine), progress_(progress) {}

  void Add(DrawItem item) override {
    const Rect bounds = ShapeBounds(item);
    // A tint cannot lighten a picture, so the band lies over its box.
    if (std::holds_alternative<PictureShape>(item.shape)) item.shape = BoxShape{bounds};
    item.tint = shine_.color.WithAlpha(shine_.color.a * item.tint.a);

    const auto [min, max] = bounds;
    const float width = bounds.Size().x * shine_.width;
    const float lean = bounds.Size().y * kSlant;
    const float x = glm::mix(min.x - width - lean, max.x, progress_);
    item.cutout = {{x, min.y}, {x + width, min.y}, {x + width + lean, max.y}, {x + lean, max.y}};
    target_.Add(std::move(item));
  }

 private:
  Painter& target_;
  const Shine& shine_;
  float progress_;
};

}  // namespace

Shine::Shine() {
  color.a = 0.6f;
  raycastTarget = false;
}

void Shine::Play(std::function<void()> onComplete) {
  elapsed_ = 0;
  onComplete_ = std::move(onComplete);
}

void Shine::LateUpdate() {
  if (!elapsed_) return;
  *elapsed_ += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  if (*elapsed_ < duration) return;
  elapsed_.reset();
  if (const auto done = std::exchange(onComplete_, {})) done();
}

void Shine::Draw(Painter& painter, const Rect& rect) {
  if (!elapsed_ || duration <= 0) return;
  BandPainter band(painter, *this, *elapsed_ / duration);
  for (const auto& component : node()->Components()) {
    if (component.get() == this) break;
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->Enabled()) graphic->Draw(band, rect);
  }
}
