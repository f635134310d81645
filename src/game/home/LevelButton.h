#pragma once

#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

// A level in the list: locked, open or passed. It sits beside a UIButton.
class LevelButton : public Component {
 public:
  void Start() override;

  void SetID(int value);
  // Also names the node after the level ("Level12"), for scripts to tap.
  void UpdateText();
  void CheckState();
  // Starts the level, or says why it cannot be started.
  void OnClick();

  int ID = 0;

 private:
  Ref<Text> txtName;
  Ref<Image> imgState;
  std::vector<Sprite> sprState;  // The badges: locked (never shown), open, passed.
  Ref<Node> m_LockObj;

  SCENE_FIELDS(txtName, imgState, sprState, m_LockObj);
};
