#include <algorithm>

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

class Level_183;

// The red lamp. Dropped close to the socket it goes in, lights, and stays there.
class Level_183_RedLight : public Component {
 public:
  void Init(Level_183* owner);
  // Lifted out of the gutter, it is drawn over the whole scene.
  void OnBeginDrag();
  void OnEndDrag();

 private:
  static constexpr float kReach = 0.2f;  // World units from the socket.

  Sprite spLit;  // Glowing in its socket.
  Ref<DragUI> dragUI;
  Ref<Level_183> level;

  SCENE_FIELDS(spLit);
  SCENE_METHODS(OnBeginDrag, OnEndDrag);
};

// A car going round its lane: in at the start mark, out at the end mark. While the light is red it
// waits at its stop mark, or behind the car waiting in front of it; one already past the line
// drives on, and comes round to wait in its turn.
class Level_183_Car : public Component {
 public:
  void Init(Level_183* owner);
  void MoveCar();

  bool HasPassed() const { return Position().x > StopX(); }
  float StopX() const { return posStopCar->Position().x; }

  int idLane = 0;

 private:
  void Update() override { MoveCar(); }
  void SetMarks(Node* start, Node* end, Node* stop);

  float speedMove = 1;  // World units a second.
  Ref<Node> posStartCar, posEndCar, posStopCar;
  Ref<Level_183> level;

  SCENE_FIELDS(idLane, speedMove);
};

// The traffic never stops for the dog until the traffic light has its red lamp back.
class Level_183 : public EndsOnWin<BaseLevel> {
 public:
  // The dog let go. Before the lamp is in it springs back, and the traffic honks at it.
  void OnEndDragDog() {
    if (!isRedLight) honk->Play(kHonk);
  }

  // The lamp is in: the cars wait at the line, and the dog may go straight across.
  void TurnRed() {
    isRedLight = true;
    dog->typeDrag = TypeDrag::Y_axis;
  }

  // World x at which a car that has not passed its line waits: at the line, or a car's length
  // behind the nearest car ahead of it in its lane that waits too.
  float HoldX(const Level_183_Car& car) const {
    float hold = car.StopX();
    const float x = car.Position().x;
    for (const Level_183_Car* other : cars) {
      if (other->idLane != car.idLane || other->HasPassed()) continue;
      if (other->Position().x > x) hold = std::min(hold, other->Position().x - kCarSpacing);
    }
    return hold;
  }

  Ref<Node> posRedLight;  // The empty socket.
  Ref<Node> Map;          // What a lamp in the hand is drawn under.
  Ref<Node> posStartCar_L1, posStartCar_L2, posStartCar_L3;
  Ref<Node> posEndCar_L1, posEndCar_L2, posEndCar_L3;
  Ref<Node> posStopCar_L1, posStopCar_L2, posStopCar_L3;
  bool isRedLight = false;

 private:
  static constexpr float kReach = 0.2f;      // World units from the far side that count as across.
  static constexpr float kCarSpacing = 1.f;  // World units between the middles of queued cars.
  static constexpr char kHonk[] = "honk";

  void Start() override {
    EndsOnWin::Start();
    for (Level_183_RedLight* light : redLight) light->Init(this);
    for (Level_183_Car* car : cars) car->Init(this);
  }

  // Every frame, even while the finger is still on the dog.
  void Update() override {
    if (Arrives(isEnd, isRedLight && Within(dog, endPoint, kReach))) RightAnswer();
  }

  std::vector<Ref<Level_183_RedLight>> redLight;
  std::vector<Ref<Level_183_Car>> cars;
  Ref<DragUI> dog;
  Ref<Node> endPoint;  // By the girl, straight across from the dog.
  Ref<Animator> honk;  // Its clip "honk": the cars' horns and the dog's start.

  SCENE_FIELDS(redLight, posRedLight, Map, cars, posStartCar_L1, posStartCar_L2, posStartCar_L3,
               posEndCar_L1, posEndCar_L2, posEndCar_L3, posStopCar_L1, posStopCar_L2,
               posStopCar_L3, dog, endPoint, honk);
  SCENE_METHODS(OnEndDragDog);
};
REGISTER_COMPONENT(Level_183);

void Level_183_RedLight::Init(Level_183* owner) {
  level = owner;
  dragUI = node()->Get<DragUI>();
}

void Level_183_RedLight::OnBeginDrag() { node()->SetParent(level->Map); }

void Level_183_RedLight::OnEndDrag() {
  if (!Within(this, level->posRedLight, kReach)) return;
  SnapTo(this, level->posRedLight);
  dragUI->isCanActive = false;
  SetPicture(this, spLit);
  level->TurnRed();
}
REGISTER_COMPONENT(Level_183_RedLight);

void Level_183_Car::Init(Level_183* owner) {
  level = owner;
  switch (idLane) {
    case 1:
      return SetMarks(owner->posStartCar_L1, owner->posEndCar_L1, owner->posStopCar_L1);
    case 2:
      return SetMarks(owner->posStartCar_L2, owner->posEndCar_L2, owner->posStopCar_L2);
    case 3:
      return SetMarks(owner->posStartCar_L3, owner->posEndCar_L3, owner->posStopCar_L3);
    default:
      return;  // A lane of no marks.
  }
}

void Level_183_Car::SetMarks(Node* start, Node* end, Node* stop) {
  posStartCar = start;
  posEndCar = end;
  posStopCar = stop;
}

void Level_183_Car::MoveCar() {
  const float step = speedMove * Time::Delta();
  float x = Position().x;
  if (level->isRedLight && !HasPassed()) {
    // Up to where it must wait, and never back: a car that is too close stays where it is.
    x = std::max(x, std::min(x + step, level->HoldX(*this)));
  } else {
    if (x >= posEndCar->Position().x) x = posStartCar->Position().x;
    x += step;
  }
  SetPosition({x, Position().y});
}
REGISTER_COMPONENT(Level_183_Car);
