#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Text.h"
#include "game/boxes/ShrinkingBox.h"
#include "ui/buttons/UIButton.h"

// A message with one or two answers. Call Setup, and then one of the layouts.
class ConfirmBox : public ShrinkingBox {
 public:
  using Action = std::function<void()>;

  static ConfirmBox* Setup();

  // `str` is the title. An answer runs its action, which may be empty, and closes the box.
  void AddMessageYesNo(const std::string& str, const std::string& message, Action actionYes,
                       Action actionNo);
  void AddMessageYes(const std::string& str, const std::string& message, Action actionYes);
  void AddMessageYesHasCloseBtn(const std::string& str, const std::string& message,
                                Action actionYes);

  Action moreActionOff;  // Whenever it begins to close.
  Action actionHide;     // Once, when it has next closed.

 protected:
  void ActionDoOff() override;
  void OnDisable() override;

 private:
  void Offer(UIButton* button, Action action);

  Ref<UIButton> yesBtn, noBtn, closeBtn;
  Ref<Text> titleText, messegerText;

  SCENE_FIELDS(yesBtn, noBtn, closeBtn, titleText, messegerText);
};
