#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class BackObj;

// The base of the screen that answers the back key, and the keeper of the back stack: the open
// dialog boxes in the order in which they were shown.
class BaseScenes : public Component {
 public:
  // The sorting order of the lowest box.
  static constexpr int BASE_INDEX_LAYER = 20;

  static void AddNewBackObj(BackObj* obj);
  // Takes the entry off the stack, wherever it lies.
  static void Remove(const BackObj* obj);
  // Sorts the boxes' canvases so that each is drawn above the older ones.
  static void SettingOderLayerPopup();
  // The names of the boxes' nodes, bottom to top. A box that is closing is no longer among them.
  static std::vector<std::string> OpenBoxNames();

  // While it is locked, the keys are ignored.
  static void SetLockEscape(bool isLockEscape);
  // Runs whenever the last box leaves the stack.
  static void SetActionStackEmty(std::function<void()> actionStackEmty);

  void Update() override;
  // Closes the top box if it allows that; with none open, OnBaseBack.
  virtual void ProcessBackBtn();
  virtual void OnBaseBack() {}
  void OnDisable() override;
  void OnDestroy() override;

  // A history of scenes, kept in the preferences. The game has one scene and so loads no other.
  std::string PrevScene() const;
  void LoadSceneSavePrev(const std::string& sceneName);
  void LoadScene(const std::string& /*sceneName*/) {}
  // Quits when no scene came before this one.
  void LoadPrevScene();
};
