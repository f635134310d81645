/*
 * Plays finger gestures on small scenes built from YAML and checks where dragging, pinching and
 * steering leave the nodes. Build replaces the scene, Down and Move turn canvas points into screen
 * points for finger 0, and the player steps the frames in between. SteeringTest adds a ship that
 * is moved by an InputController, whose camera switch is static and is therefore set before each
 * of its tests.
 */
#include "engine/templates/Template.h"
#include "game/interaction/DragUI.h"
#include "game/interaction/InputController.h"
#include "tests/support/WidgetTest.h"
#include "tools/playtest/player/Player.h"

namespace {

// Points are in canvas units.
class InteractionTest : public WidgetTest {
 protected:
  // Destroys the scene of the previous call, so a test can loop over cases without an old node
  // lying under the finger. Pointers into the earlier scene must not be used after this. The steps
  // let the new nodes settle before they are touched.
  Node* Build(const std::string& yaml) {
    if (scene_) scene_->Destroy();
    scene_ = Template::Parse(yaml).Instantiate(canvas);
    Step(2);
    return scene_;
  }
  DragUI* Draggable(const std::string& mode) {
    // The braces are doubled because fmt would take single ones for arguments; the lone pair after
    // drag receives the mode.
    const Node* scene = Build(fmt::format(R"(
children:
  - {{name: low, at: -50}}
  - {{name: high, at: [80, 60]}}
  - name: thing
    size: 100
    Image: {{}}
    Button: {{}}
    drag: {}
    DragUI: {{limit_BotLeft: low, limit_TopRight: high}})",
                                          mode));
    return scene->Find("thing")->Get<DragUI>();
  }
  void Down(Vec2 point) { player.Down(0, OnScreen(point)); }
  void Move(Vec2 point, float seconds = 0.3f) { player.Move(0, OnScreen(point), seconds); }

  Player player{[this] { Step(); }};

 private:
  Ref<Node> scene_;
};

TEST_F(InteractionTest, EachDragModeFollowsTheFingerInItsOwnWay) {
  // The finger goes down at (20, 10) and ends at (220, 110). Modes such as All put the node under
  // the finger, at (220, 110), while All_delta adds only the distance travelled, (200, 100). Limit
  // stops at the upper marker, (80, 60).
  const std::pair<std::string, Vec2> cases[] = {{"All", {220, 110}},
                                                {"X_axis", {220, 0}},
                                                {"Y_axis", {0, 110}},
                                                {"Limit", {80, 60}},
                                                {"All_delta", {200, 100}},
                                                {"Delay", {220, 110}},
                                                {"ComeBackFirstPos", {220, 110}},
                                                {"All_delta_X", {200, 0}},
                                                {"All_delta_Y", {200, 0}}};
  for (const auto& [mode, place] : cases) {
    SCOPED_TRACE(mode);
    const DragUI* thing = Draggable(mode);
    const Button* button = thing->node()->Get<Button>();
    Down({20, 10});
    Move({220, 110});
    EXPECT_THAT(thing->LocalPosition(), IsAbout(place.x, place.y));
    EXPECT_TRUE(thing->isDraging);
    // A drag takes the button out of use so that letting go is not a click as well; in Delay the
    // button stays usable throughout. After the release it has to work again in each mode.
    EXPECT_EQ(button->interactable, mode == "Delay");

    player.Up(0);
    const Vec2 rest = mode == "ComeBackFirstPos" ? Vec2(0) : place;
    EXPECT_THAT(thing->LocalPosition(), IsAbout(rest.x, rest.y));
    EXPECT_FALSE(thing->isDraging);
    EXPECT_TRUE(button->interactable);
  }
}

TEST_F(InteractionTest, ABriefDelayedDragOrASwitchedOffOneMovesNothing) {
  DragUI* thing = Draggable("Delay");
  // The whole drag lasts 0.05 seconds, too short for Delay to begin following, whereas the 0.3
  // seconds of Move are enough.
  player.Drag(OnScreen({0, 0}), OnScreen({200, 0}), 0.05f);
  EXPECT_THAT(thing->LocalPosition(), IsAbout(0, 0));

  Down({0, 0});
  // Switched off with the finger already down, so the movement that follows must be ignored too.
  thing->SetActiveDrag(false);
  Move({200, 0});
  EXPECT_THAT(thing->LocalPosition(), IsAbout(0, 0));
  thing->SetActiveDrag(true);
  // Turning the drag on again with SetActiveDrag does not let the node be hit; SetActiveDragNew
  // does.
  EXPECT_FALSE(HitAt({0, 0}));
  thing->SetActiveDragNew(true);
  EXPECT_TRUE(HitAt({0, 0}));
}

TEST_F(InteractionTest, APinchKeepsToItsNodeItsDirectionAndItsLimits) {
  // Scales are held between 0.9 and 1.2, so a factor of 3 ends at 1.2 and 0.2 ends at 0.9. At x =
  // -300 the pinch misses the node, which is 60 wide, and a type limited to one direction stays at
  // 1 when pinched the other way.
  const struct {
    std::string type;
    float x, factor, scale;
  } cases[] = {{"All", 0, 3, 1.2f},           {"All", 0, 0.2f, 0.9f},     {"All", -300, 1.5f, 1},
               {"OnlyZoomIn", 0, 3, 1.2f},    {"OnlyZoomIn", 0, 0.2f, 1}, {"OnlyZoomOut", 0, 3, 1},
               {"OnlyZoomOut", 0, 0.2f, 0.9f}};
  for (const auto& [type, x, factor, scale] : cases) {
    const Node* thing =
        Build("{size: 60, Image: {}, pinch: [0.9, 1.2], ZoomObject: {typeZoom: " + type + "}}");
    player.Pinch(OnScreen({x, 0}), factor);
    EXPECT_THAT(thing->LocalScale(), IsAbout(scale, scale)) << type << " by " << factor;
  }
}

TEST_F(InteractionTest, DisableMeCountsFromEachShowing) {
  Node* flash = Build("DisableMe: {}");
  RunFor(0.8f);
  // Hiding and showing starts the count afresh. The node is still there 0.9 seconds later, 1.7
  // after it was first shown, and is gone after 1.1.
  flash->SetActive(false);
  flash->SetActive(true);
  RunFor(0.9f);
  EXPECT_TRUE(flash->ActiveSelf());
  RunFor(0.2f);
  EXPECT_FALSE(flash->ActiveSelf());
}

class SteeringTest : public InteractionTest {
 protected:
  InputController* Ship(const std::string& type) {
    return Build("InputController: {moveTarget: self, speed: 1, _min: -1, _max: 1, _inputType: " +
                 type + "}")
        ->Get<InputController>();
  }
  // The sway would move the camera along with the ship, so it is off here; the test that measures
  // it turns it on itself.
  void SetUp() override {
    InteractionTest::SetUp();
    InputController::Statics().ShakeCamOnMove = false;
  }
};

TEST_F(SteeringTest, FollowChasesAPointAboveTheFingerAtItsSpeed) {
  const InputController* ship = Ship("Follow");
  Down({0, 0});
  // Read after the press, so that only the next 0.2 seconds count: at speed 1 they add 0.2. The
  // ship then stops 0.45 above the finger, which is held at 0.
  const float before = ship->Position().y;
  RunFor(0.2f);
  EXPECT_THAT(ship->Position(), IsAbout(0, before + 0.2f));
  RunFor(1);
  EXPECT_THAT(ship->Position(), IsAbout(0, 0.45f));
}

TEST_F(SteeringTest, PointEnlargesTheMovementWithinTheBoundsAndSwaysTheCamera) {
  const InputController* ship = Ship("Point");
  Down({-200, 0});
  Move({-100, 400});
  player.Up(0);
  // A movement of 100 units to the right gives 0.65. At the same rate 400 units up would give 2.6,
  // so _max holds y at 1.
  EXPECT_THAT(ship->Position(), IsAbout(0.65f, 1));
  InputController::Statics().ShakeCamOnMove = true;
  Step();
  // The camera goes a twentieth of the way with the ship: 0.65 / 20 = 0.0325.
  EXPECT_NEAR(Camera::Main()->Position().x, 0.0325f, 1e-4);
}

TEST_F(SteeringTest, AShakeTakesTheControlAwayUntilItEnds) {
  InputController* ship = Ship("Follow");
  ship->ShakeCamOnDam(1, 0.2f, true);
  Down({0, 0});
  RunFor(0.5f);
  EXPECT_NE(Camera::Main()->Position(), Vec2(0));
  EXPECT_THAT(ship->LocalPosition(), IsAbout(0, 0));
  // The finger is still down from before, so once the shake is over the ship obeys that same
  // press. The camera has to return to exactly 0, or each shake would leave the view displaced.
  RunFor(2);
  EXPECT_EQ(Camera::Main()->Position(), Vec2(0));
  EXPECT_THAT(ship->Position(), IsAbout(0, 0.45f));
}

}  // namespace
