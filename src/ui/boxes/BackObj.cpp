/*
 * Takes a box through being shown and closed. Enabling it puts it on the stack in BaseScenes and
 * plays its show clip; DoOff starts IDoOff, which takes it off, plays the closing animation,
 * waits, and then disables it. isDoOffed, set by DoOff and cleared on the next show, keeps a
 * second close from starting meanwhile.
 */
#include "ui/boxes/BackObj.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/widgets/Graphic.h"
#include "ui/boxes/BaseScenes.h"

REGISTER_COMPONENT(BackObj);

void BackObj::Awake() {
  animPopUp_ = node()->Get<Animator>();
  popupCanvas_ = node()->Get<Canvas>();
}

void BackObj::OnEnable() {
  isDoOffed = false;
  if (shield_) shield_->SetActive(false);
  PlayAnim(SHOW_STRING);
  BaseScenes::AddNewBackObj(this);
  if (closeBtn) {
    closeBtn->SetEnabled(true);
    closeBtn->onClick.AddListener(this, [this] { DoOff(); });
  }
  // Emptied before the call, so the callback can set another for the next showing.
  if (delegateOnThisPopUpShow) std::exchange(delegateOnThisPopUpShow, nullptr)();
}

void BackObj::OnDisable() {
  // A box hidden without being closed must not go on taking the back key.
  BaseScenes::Remove(this);
  if (closeBtn) closeBtn->onClick.RemoveListeners(this);
  if (delegateOnThisPopUpHide) std::exchange(delegateOnThisPopUpHide, nullptr)();
}

void BackObj::DoOff() {
  // The activity test comes first, so that a call on a hidden box does not mark it as closing.
  if (ActiveInHierarchy() && !std::exchange(isDoOffed, true)) StartRoutine(IDoOff());
}

// During a close it does nothing, and IDoOff hides the box in its own time.
void BackObj::DoOffNotDelay() {
  if (!isDoOffed) SetActive(false);
}

Routine BackObj::IDoOff() {
  if (closeBtn) closeBtn->SetEnabled(false);
  RaiseShield();
  // Done before the wait, so that the back key already goes to the box beneath. The later call
  // from OnDisable then finds nothing to remove.
  BaseScenes::Remove(this);
  PlayAnim(HIDE_STRING);
  if (actionDoOff) actionDoOff();
  co_await RealSeconds(timeAnimClose);
  SetActive(false);
}

// The second half of a double tap must reach neither the box's buttons nor what lies behind them.
void BackObj::RaiseShield() {
  if (!shield_) {
    shield_ = Node::Create("closingShield", node());
    shield_->rect.anchorMin = Vec2(0);
    shield_->rect.anchorMax = Vec2(1);
    shield_->Add<HitArea>()->blocks = true;
  }
  shield_->SetAsLastSibling();
  shield_->SetActive(true);
}

void BackObj::PlayAnim(const std::string& anim) {
  if (!animPopUp_) return;
  if (anim == SHOW_STRING && !popUpShow.empty()) animPopUp_->Play(popUpShow);
  if (anim == HIDE_STRING && !popUpHide.empty()) animPopUp_->Play(popUpHide);
}

float BackObj::getHideLenght() const {
  return animPopUp_ && !popUpHide.empty() ? animPopUp_->LengthOf(popUpHide) : 0;
}

bool BackObj::SortAt(int sortingOrder) {
  if (!isPopup || !popupCanvas_) return false;
  popupCanvas_->sortingOrder = indexSortingLayerPopup = sortingOrder;
  IDLayerIndexPopup = static_cast<int>(popupCanvas_->sortingLayer);
  if (actionChangeLayer) actionChangeLayer();
  return true;
}
