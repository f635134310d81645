#pragma once

#include <functional>
#include <string>

#include "engine/controls/Button.h"
#include "engine/widgets/Canvas.h"

class Animator;

// A dialog box's entry on the back stack (see BaseScenes), which it joins whenever it is shown.
class BackObj : public Component {
 public:
  using ActionDelegate = std::function<void()>;

  static constexpr char SHOW_STRING[] = "Show";
  static constexpr char HIDE_STRING[] = "Hide";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowStack() { SetActive(true); }
  // Leaves the stack and stops taking input at once; hides `timeAnimClose` later.
  void DoOff();
  void DoOffNotDelay();

  // Plays the clip that stands for "Show" or "Hide", if there is one.
  void PlayAnim(const std::string& anim);
  // Of the hiding clip, in seconds.
  float getHideLenght() const;
  // Gives the canvas its place among the boxes. False when this entry is not sorted.
  bool SortAt(int sortingOrder);

  OptionalRef<Button> closeBtn;
  std::string popUpShow, popUpHide;  // Clips of the Animator on this node, by name; or empty.
  bool allowBack = true;             // Whether the back key closes it.
  bool isPopup = false;              // Whether its canvas is sorted above those of older boxes.
  float timeAnimClose = 0;           // Real seconds.
  bool isDoOffed = false;            // From the start of a close until it is next shown.

  std::function<void()> actionDoOff;        // The box's close animation.
  std::function<void()> actionChangeLayer;  // After each sorting.
  // Each runs once, the next time that it is shown or hidden.
  ActionDelegate delegateOnThisPopUpShow, delegateOnThisPopUpHide;
  // What the canvas had at the last sorting.
  int IDLayerIndexPopup = 0;
  int indexSortingLayerPopup = 0;

  SCENE_FIELDS(closeBtn, popUpShow, popUpHide, allowBack, isPopup, timeAnimClose);
  SCENE_METHODS(DoOff, DoOffNotDelay, ShowStack);

 private:
  Routine IDoOff();
  void RaiseShield();

  Ref<Animator> animPopUp_;
  Ref<Canvas> popupCanvas_;
  Ref<Node> shield_;  // Covers the box while it closes.
};
