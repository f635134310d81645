#include "engine/widgets/Line.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/Tether.h"

// The chameleon reaches the fly with its tongue: the tip is pulled up to it, not the fly down.
class Level_112 : public EndsOnWin<BaseLevel> {
  Ref<Node> player;  // The tip of the tongue.
  Ref<DragUI> dragPlayer;
  Ref<Node> tfStart, tfsEnd;  // The mouth, and the tip's point.
  Ref<Line> line;
  bool isComplete = false;

  // High on the left, where the fly is, in the level's units.
  static bool IsAtFly(Vec2 tip) { return tip.y > 250 && tip.x < -30; }

  void Update() override {
    Stretch(line, tfStart, tfsEnd);
    if (!Arrives(isComplete, IsAtFly(player->LocalPosition()))) return;
    dragPlayer->SetActiveDrag(false);
    tween::MoveLocal(player, {-125, 350}, 1).Then([this] { RightAnswer(); });
  }

  SCENE_FIELDS(player, dragPlayer, tfStart, tfsEnd, line);
};
REGISTER_COMPONENT(Level_112);
