/*
 * Emits the marks at a point of the world, which is either the one set in advance, used up by a
 * single mark, or that of the pointer. A wrong answer is counted and marked right there, while a
 * right one is first fitted onto the card and, where there is space, clear of the visible texts.
 */
#include "game/level/WrongRightEffect.h"

#include "engine/scene/FirstInstance.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/walk/DrawScene.h"
#include "game/level/ClearOfLabels.h"
#include "game/level/Pointer.h"
#include "game/view/GameViewMgr.h"

REGISTER_COMPONENT(WrongRightEffect);

namespace {

// In the world: every text that shows, such as an OK button's.
std::vector<Rect> Labels() {
  std::vector<Rect> labels;
  for (const Node* node : Scene::ActiveNodes()) {
    const Text* label = node->Get<Text>();
    if (label && label->Enabled() && !label->text.empty() && label->color.a > 0)
      labels.push_back(node->LocalToWorld().Bounds(node->OwnRect()));
  }
  return labels;
}

}  // namespace

WrongRightEffect* WrongRightEffect::Instance() { return FirstInstance<WrongRightEffect>::Get(); }

void WrongRightEffect::Awake() { FirstInstance<WrongRightEffect>::Offer(this); }

void WrongRightEffect::Wrong() {
  ++wrongCount_;
  wrongEffect->EmitAt(TakePoint());
}

Vec2 WrongRightEffect::TakePoint() {
  const Vec2 point = nextAt_.value_or(PointerInWorld());
  nextAt_.reset();
  return point;
}

void WrongRightEffect::Right() {
  const GameView01* view = GameViewMgr::View();
  // Read before TakePoint, which clears nextAt_.
  const bool placed = nextAt_.has_value();
  const Vec2 point = TakePoint();
  const Vec2 left = view->BoundLeft->Position(), top = view->BoundTop->Position();
  const Rect card{{left.x, view->BoundBottom->Position().y},
                  {view->BoundRight->Position().x, top.y}};
  // Half the picture's height in world units, the measure that the card and the labels use.
  const float half = rightEffect->LocalToWorld().Direction({rightEffect->size.y / 2, 0}).x;
  const std::vector<Rect> labels = Labels();
  // A finger off the card gives the world's origin, whereas a point set by NextAt goes in as it is
  // and is clamped to the card.
  rightEffect->EmitAt(
      ClearOfLabels(placed || card.Contains(point) ? point : Vec2(0), half, labels, card));
}

void WrongRightEffect::DrawAhead() {
  for (const ParticleSystem* marks : {&*rightEffect, &*wrongEffect})
    DrawAheadPictures(*marks->node(), marks->sprites, marks->size.y);
}
