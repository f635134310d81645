#pragma once

#include "engine/scene/Node.h"

// Shows the home page or the level list, and neither while a level covers them.
class HomePages : public Component {
 public:
  void Awake() override;

  void ShowHome() { Show(homePage); }

 private:
  void Show(const Node* page);

  Ref<Node> homePage, levelPage;

  SCENE_FIELDS(homePage, levelPage);
  SCENE_METHODS(ShowHome);
};
