#include "game/level/WrongRightEffect.h"

#include "engine/scene/FirstInstance.h"
#include "game/level/Pointer.h"
#include "game/view/GameViewMgr.h"

REGISTER_COMPONENT(WrongRightEffect);

WrongRightEffect* WrongRightEffect::Instance() { return FirstInstance<WrongRightEffect>::Get(); }

void WrongRightEffect::Awake() { FirstInstance<WrongRightEffect>::Offer(this); }

void WrongRightEffect::Wrong() {
  ++wrongCount_;
  wrongEffect->EmitAt(PointerInWorld());
}

void WrongRightEffect::Right() {
  const GameView01* view = GameViewMgr::View();
  const Vec2 point = PointerInWorld();
  const Vec2 left = view->BoundLeft->Position(), top = view->BoundTop->Position();
  Debug::Info("({}, {}) ({}, {}) ({}, {})", point.x, point.y, left.x, left.y, top.x, top.y);
  const Rect card{{left.x, view->BoundBottom->Position().y},
                  {view->BoundRight->Position().x, top.y}};
  rightEffect->EmitAt(card.Contains(point) ? point : Vec2(0));
}
