#include "engine/controls/PointerRelay.h"
#include "levels/common/Level.h"

// Three shapes are the missing parts of things in the room: the polygon (daGiac) of the football,
// the trapezoid (hinhThang) of the lamp and the rectangle (hinhChuNhat) of the door.
class Level_92 : public BaseLevel {
  static constexpr int kShapes = 3;
  static constexpr float kGlideSeconds = 0.5f;

  Ref<PointerRelay> daGiac, hinhThang, hinhChuNhat;
  Ref<Node> daGiacFarme, hinhThangFarme, hinhChuNhatFarme;                   // Where each belongs.
  float distanceDaGiac = 0, distanceHinhThang = 0, distanceHinhChuNhat = 0;  // World units.
  Vec2 daGiacRemeberPos{0}, hinhThangRemeberPos{0}, hinhChuNhatRemeberPos{0};
  int rightFarme = 0;  // Shapes in place.

  void Start() override {
    BaseLevel::Start();
    daGiacRemeberPos = daGiac->Position();
    hinhThangRemeberPos = hinhThang->Position();
    hinhChuNhatRemeberPos = hinhChuNhat->Position();
  }

  void OnEndDragObject(int shape) {
    if (shape == 1) Drop(daGiac, daGiacFarme, distanceDaGiac, daGiacRemeberPos);
    if (shape == 2) Drop(hinhThang, hinhThangFarme, distanceHinhThang, hinhThangRemeberPos);
    if (shape == 3) Drop(hinhChuNhat, hinhChuNhatFarme, distanceHinhChuNhat, hinhChuNhatRemeberPos);
  }

  void Drop(PointerRelay* shape, const Node* frame, float reach, Vec2 home) {
    const bool fits = Distance(shape, frame) <= reach;
    tween::Kill(shape);
    tween::Move(shape, fits ? frame->Position() : home, kGlideSeconds);
    if (!fits) return;
    shape->SetEnabled(false);
    if (++rightFarme >= kShapes) RightAnswer();
  }

  SCENE_FIELDS(daGiac, hinhThang, hinhChuNhat, daGiacFarme, hinhThangFarme, hinhChuNhatFarme,
               distanceDaGiac, distanceHinhThang, distanceHinhChuNhat);
  SCENE_METHODS(OnEndDragObject);
};
REGISTER_COMPONENT(Level_92);
