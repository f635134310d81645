/*
 * Drives a simulated phone with the mouse, the wheel and its controls, and checks what the engine
 * receives as touches, acceleration and clicks. Events only take effect for the engine as time
 * passes, so a test sends them to the phone, lets Frames run both, and then reads Input, the
 * phone's own finger marks or what a listening box heard.
 */
#include "engine/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/window/phone/StandInPhone.h"
#include "tests/support/TouchTest.h"

namespace {

constexpr Vec3 kUpright{0, -1, 0};

class StandInPhoneTest : public TouchTest {
 protected:
  // The phone steps before the engine, so that its input is there for the engine's step of the
  // same frame. `each` runs after both and sees every frame, which catches a value that is reached
  // only briefly.
  void Frames(
      int count, float seconds = 1.f / 60, const std::function<void()>& each = [] {}) {
    for (int i = 0; i < count; ++i) {
      phone.Step(seconds);
      engine->Step(seconds);
      each();
    }
  }

  // No frame runs between the press and the release, so the phone never steps while the control is
  // down.
  void Tap(Control control) {
    phone.Press(control);
    phone.Release(control);
  }

  // Down and up come before any frame. The six frames afterwards are a tenth of a second, which is
  // also the pause between two Clicks in a row.
  void Click(Vec2 point) {
    phone.MouseDown(point);
    phone.MouseUp();
    Frames(6);
  }

  StandInPhone phone;
};

TEST_F(StandInPhoneTest, TheWheelPinchesSmoothlyCloseToThePointerAndNeverClicks) {
  for (const float notches : {5.f, -5.f, 12.f}) {
    phone.TurnWheel({300, 500}, notches);
    float parted = 0;
    Frames(90, 1.f / 60, [&] {
      const std::vector<Touch>& touches = Input::Touches();
      if (touches.empty()) return;
      ASSERT_EQ(touches.size(), 2u);
      // The fingers have to disappear without this phase showing in any frame, as an ordinary lift
      // could click what lies under the pointer.
      EXPECT_NE(touches[0].phase, TouchPhase::Ended);
      EXPECT_LE(glm::distance(touches[0].position, Vec2(300, 500)), 120);
      // The growth of the gap along x in this frame, negative when the fingers close in. Added up,
      // it gives the whole pinch, even if the fingers are set down anew on the way.
      const float step = touches[1].deltaPosition.x - touches[0].deltaPosition.x;
      EXPECT_LT(std::abs(step), std::abs(notches) * 10);
      parted += step;
    });
    // A notch is worth 40 pixels, so 5 notches part the fingers by 200, -5 by -200 and 12 by 480.
    // With both fingers kept within 120 of the pointer the gap cannot pass 240, so the 480 cannot
    // come from one steadily growing gap.
    EXPECT_NEAR(parted, notches * 40, 1);
    EXPECT_TRUE(Input::Touches().empty());
  }
}

TEST_F(StandInPhoneTest, AMousePinchShowsBothFingersAndLiftsThemWithoutAClick) {
  Listen(Box("tree", {300, 500}, 300));
  phone.MouseDown({300, 500}, true);
  phone.MouseMove({250, 500});
  Frames(3);
  // The mouse moved 50 to the left, which takes the right finger from 360 to 310 and its mirror
  // image from 240 to 290.
  EXPECT_THAT(phone.FingerMarks(), testing::ElementsAre(Vec2(310, 500), Vec2(290, 500)));
  ASSERT_EQ(Input::Touches().size(), 2u);
  phone.MouseUp();
  Frames(3);
  EXPECT_TRUE(phone.FingerMarks().empty());
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_THAT(Heard(), testing::Not(testing::HasSubstr("click")));
}

TEST_F(StandInPhoneTest, TheBriefestPressMovesThePhoneFarEnoughAtAnyFrameRate) {
  // A shake is judged by its squared length: 12 is a length of about 3.5, where the phone at rest
  // has 1.
  const std::pair<Control, bool (*)(Vec3)> cases[] = {
      {Control::Shake, [](Vec3 a) { return glm::dot(a, a) >= 12; }},
      {Control::TiltLeft, [](Vec3 a) { return a.x <= -0.5f; }},
      {Control::TiltRight, [](Vec3 a) { return a.x >= 0.5f; }},
      {Control::TiltForward, [](Vec3 a) { return a.z <= -0.5f; }},
      {Control::TiltBack, [](Vec3 a) { return a.z >= 0.5f; }},
      {Control::Flip, [](Vec3 a) { return a.y >= 0.9f; }}};
  // 3 * rate frames are three seconds at any rate. At one frame a second that is just three steps,
  // and one of them must still show the movement before the phone is upright again.
  for (const int rate : {60, 7, 1}) {
    for (const auto& movement : cases) {
      bool reached = false;
      Tap(movement.first);
      Frames(3 * rate, 1.f / rate, [&] { reached |= movement.second(Input::Acceleration()); });
      EXPECT_TRUE(reached) << int(movement.first) << " at " << rate;
      EXPECT_EQ(Input::Acceleration(), kUpright);
    }
  }
}

TEST_F(StandInPhoneTest, AHeldTiltOverridesTheRealSensor) {
  phone.SetSensorReading({0, 0, -1});
  phone.Press(Control::TiltRight);
  Frames(200);
  EXPECT_GE(Input::Acceleration().x, 0.5f);
  phone.LetGo();
  Frames(30);
  // Once the control is let go the sensor's own reading returns, not the upright pose of a phone
  // without a sensor.
  EXPECT_EQ(Input::Acceleration(), Vec3(0, 0, -1));
}

TEST_F(StandInPhoneTest, TheStripsFingerButtonHoldsForOneClick) {
  Tap(Control::LeaveFinger);
  EXPECT_TRUE(phone.Status().lit.Has(Control::LeaveFinger));
  // The first click uses up the button and leaves its finger at {100, 100}. The second is an
  // ordinary click, whose touch is gone once its six frames are over.
  Click({100, 100});
  Click({400, 400});
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_THAT(phone.FingerMarks(), testing::ElementsAre(Vec2(100, 100)));
}

TEST_F(StandInPhoneTest, ALeftFingerLiftsWithoutAClickWhenItsLevelIsGoneOrCovered) {
  Box("page", {300, 300}, 600)->Get<Image>()->blocks = true;
  Node* toy = Box("toy", {100, 100});
  Node* cat = Box("cat", {400, 400});
  Listen(cat);
  phone.ToggleFinger({100, 100});
  phone.ToggleFinger({400, 400});
  // A hidden node still exists, so the finger on it stays down. Only destroying it, below, lifts
  // the finger.
  toy->SetActive(false);
  Frames(3);
  EXPECT_EQ(Input::Touches().size(), 2u);

  toy->Destroy();
  Frames(3);
  EXPECT_THAT(phone.FingerMarks(), testing::ElementsAre(Vec2(400, 400)));

  // The higher sorting order puts the mask above the cat, and a blocking image over the held point
  // lifts the finger.
  Node* popups = Node::Create("popups");
  popups->Add<Canvas>()->sortingOrder = 1;
  Box("mask", {400, 400}, 100, popups)->Get<Image>()->blocks = true;
  Frames(3);
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_THAT(Heard(), testing::Not(testing::HasSubstr("click")));
}

TEST_F(StandInPhoneTest, ADoubleClickDoesNotReachBehindAButtonThatVanishes) {
  int clicksBehind = 0;
  Node* behind = Box("behind", {100, 100});
  behind->Add<Button>()->onClick.AddListener(behind, [&] { ++clicksBehind; });
  Node* next = Box("next", {100, 100});
  next->Add<Button>()->onClick.AddListener(next, [next] { next->SetActive(false); });
  Click({100, 100});
  // Two pixels away and a tenth of a second later, this still belongs to the first click, so it
  // must not press the button that has just been uncovered.
  Click({102, 100});
  EXPECT_EQ(clicksBehind, 0);

  // After half a second a new pair begins. The front button is already hidden, so nothing vanishes
  // between these two clicks and both count.
  Frames(30);
  Click({100, 100});
  Click({100, 100});
  EXPECT_EQ(clicksBehind, 2);
}

// As a tap would: the square of a level budges aside when clicked, and the next click lands on
// what is under the pointer then.
TEST_F(StandInPhoneTest, ADoubleClickReachesWhatABudgingButtonUncovers) {
  int clicksBehind = 0;
  Node* behind = Box("behind", {100, 100});
  behind->Add<Button>()->onClick.AddListener(behind, [&] { ++clicksBehind; });
  Node* square = Box("square", {100, 100});
  square->Add<Button>()->onClick.AddListener(
      square, [square] { square->SetPosition(square->Position() + Vec2(-120, 0)); });
  Click({100, 100});
  Click({102, 100});
  // The square has moved 120 to the left but is still active, unlike a button that hides itself,
  // so the second click goes through.
  EXPECT_EQ(clicksBehind, 1);
}

TEST_F(StandInPhoneTest, WhileTheKeyboardShowsItTakesItsClicksAndTheViewSlidesUp) {
  Listen(Box("field", {300, 300}));
  phone.ShowKeyboard({720, 1280}, {{250, 250}, {350, 350}}, false);
  const float slide = phone.Slide();
  EXPECT_GT(slide, 100);
  phone.MouseDown({300, 100});
  Frames(2);
  EXPECT_TRUE(Input::Touches().empty());
  phone.MouseUp();
  // The view is shown higher by the slide, so the field at y 300 has to be clicked at 300 + slide.
  Click({300, 300 + slide});
  EXPECT_EQ(Heard(), "enter down up click exit");
  phone.HideKeyboard();
  EXPECT_FALSE(phone.KeyboardPicture());
  Click({300, 300});
  EXPECT_EQ(Heard(), "enter down up click exit");
}

TEST_F(StandInPhoneTest, AVibrationDiesAway) {
  phone.Vibrate();
  Frames(1);
  EXPECT_NE(phone.Tremble(), Vec2(0));
  Frames(30);
  EXPECT_EQ(phone.Tremble(), Vec2(0));
}

}  // namespace
