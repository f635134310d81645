#include "engine/scene/Node.h"

// Goes back to its place when it is let go.
class Level_39_Box : public Component {
  Vec2 posStart{0};  // In the world.

  void Start() override { posStart = Position(); }
  void EndDrag() { SetPosition(posStart); }

  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_39_Box);
