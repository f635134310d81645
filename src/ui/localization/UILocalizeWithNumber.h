#pragma once

#include <string>

#include "engine/widgets/Text.h"

// Shows a text and a number, as in "Level 12". It takes up a new language when it is next enabled.
class UILocalizeWithNumber : public Component {
 public:
  void OnEnable() override { Show(); }
  void Start() override { Show(); }

  Ref<Text> txtText;
  std::string key;
  int number = 0;

  SCENE_FIELDS(key, number, txtText);

 private:
  void Show();
};
