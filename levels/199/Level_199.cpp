#include <algorithm>

#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/Floor.h"
#include "levels/common/mechanisms/reactions/Wiggle.h"

// Each of the eight pieces snaps into its own place, and with the last the vase is whole.
class Level_199 : public BaseLevel {
  static constexpr float kReach = 0.2f;
  static constexpr int kPieces = 8;  // The scene has exactly these.
  static constexpr float kWholeSeconds = 0.5f;
  static constexpr float kRefuseSeconds = 0.45f;  // Shaking on a place that is not its own.
  // In front of the table, on the rug.
  static constexpr Floor kFloor{.left = -300, .right = 300, .bottom = -445, .top = -250};

  std::vector<Ref<Node>> posBreaks;  // Piece i belongs at place i.
  std::vector<Ref<DragUI>> breaks;
  int numDone = 0;

  // A piece dropped elsewhere falls back to the floor, and one dropped on another's place first
  // shakes there; one in its own place stays put.
  void OnEndDragBreak(int idDrag) {
    DragUI* piece = breaks.at(idDrag);
    const Node* place = posBreaks.at(idDrag);
    if (!piece->isCanActive) return;
    if (!Within(piece, place, kReach)) {
      return OnAnotherPlace(piece) ? Refuse(piece->node()) : FallToFloor(piece->node(), kFloor);
    }
    piece->node()->SetPosition(place->Position());
    piece->node()->SetLocalAngle(0);              // Square in the vase,
    piece->node()->Get<Image>()->shadow = false;  // and no longer lying on the floor.
    piece->isCanActive = false;
    if (++numDone >= kPieces) After(kWholeSeconds, [this] { RightAnswer(); });
  }

  bool OnAnotherPlace(const DragUI* piece) const {
    return std::ranges::any_of(
        posBreaks, [piece](const Ref<Node>& place) { return Within(piece, place, kReach); });
  }

  // Unless it is taken up again meanwhile, it falls from where it shook.
  void Refuse(Node* piece) {
    piece->Get<Wiggle>()->Rock();
    const Ref<Node> shaken = piece;
    const Vec2 at = piece->LocalPosition();
    After(kRefuseSeconds, [shaken, at] {
      if (shaken && shaken->LocalPosition() == at) FallToFloor(shaken, kFloor);
    });
  }

  SCENE_FIELDS(posBreaks, breaks);
  SCENE_METHODS(OnEndDragBreak);
};
REGISTER_COMPONENT(Level_199);
