/*
 * Fills a popup with texts and answers. The layouts build on AddMessageYes, which hides the no and
 * close buttons, so the other two must call it first and then bring back the button they need.
 */
#include "game/boxes/ConfirmBox.h"

#include <utility>

#include "ui/windows/PathTemplates.h"

REGISTER_COMPONENT(ConfirmBox);

ConfirmBox* ConfirmBox::Setup() { return ShowInstance<ConfirmBox>(PathTemplates::CONFIRM_POPUP); }

void ConfirmBox::AddMessageYes(const std::string& str, const std::string& message,
                               Action actionYes) {
  titleText->text = str;
  messegerText->text = message;
  Offer(yesBtn, std::move(actionYes));
  noBtn->SetActive(false);
  closeBtn->SetActive(false);
}

void ConfirmBox::AddMessageYesNo(const std::string& str, const std::string& message,
                                 Action actionYes, Action actionNo) {
  AddMessageYes(str, message, std::move(actionYes));
  Offer(noBtn, std::move(actionNo));
}

void ConfirmBox::AddMessageYesHasCloseBtn(const std::string& str, const std::string& message,
                                          Action actionYes) {
  AddMessageYes(str, message, std::move(actionYes));
  closeBtn->SetActive(true);
}

void ConfirmBox::Offer(UIButton* button, Action action) {
  button->SetActive(true);
  // Without this, laying out the same box again would leave the earlier answer's action attached
  // beside the new one.
  button->onClick.RemoveListeners(this);
  button->onClick.AddListener(this, [this, action = std::move(action)] {
    // A click that comes while the box is already closing is ignored, so an answer cannot run
    // twice.
    if (IsClosing()) return;
    if (action) action();
    Close();
  });
}

void ConfirmBox::ActionDoOff() {
  if (moreActionOff) moreActionOff();
  ShrinkingBox::ActionDoOff();
}

void ConfirmBox::OnDisable() {
  BaseBox::OnDisable();
  // Being disabled without closing keeps the action for later. The member is emptied before the
  // call, so the action may set a new one.
  if (IsClosing() && actionHide) std::exchange(actionHide, nullptr)();
}
