/*
 * Feeds raw finger and key events to the engine and checks what Input reports frame by frame. Fed
 * events wait until the next step, and those that would hide a press or a release from the game
 * are held over to later frames.
 */
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "tests/support/TouchTest.h"

using InputTest = TouchTest;

TEST_F(InputTest, ChangesFedAtOnceAreSpreadOverFrames) {
  InputFeed::FingerDown(3, {10, 10});
  InputFeed::FingerMove(3, {30, 10});
  InputFeed::FingerUp(3);
  InputFeed::FingerDown(3, {50, 50});
  EXPECT_TRUE(Input::Touches().empty());

  // The move and the lift share the second frame, so the touch ends at its new place. The second
  // press of the same finger has to wait for the third.
  const std::pair<TouchPhase, Vec2> frames[] = {{TouchPhase::Began, {10, 10}},
                                                {TouchPhase::Ended, {30, 10}},
                                                {TouchPhase::Began, {50, 50}},
                                                {TouchPhase::Stationary, {50, 50}}};
  for (const auto& [phase, position] : frames) {
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
    EXPECT_EQ(Input::PointerPosition(), position);
    EXPECT_EQ(Input::PressBegan(), phase == TouchPhase::Began);
    EXPECT_EQ(Input::PressHeld(), phase != TouchPhase::Ended);
    EXPECT_EQ(Input::PressEnded(), phase == TouchPhase::Ended);
  }
}

TEST_F(InputTest, ASecondFingerIsListedButIsNotThePress) {
  Down(5, {10, 10});
  Down(2, {90, 90});
  EXPECT_FALSE(Input::PressBegan());
  InputFeed::FingerMove(2, {95, 90});
  Move(2, {99, 91});
  // Both moves fall in one frame and add up: from (90, 90) to (99, 91).
  EXPECT_EQ(Input::Touches().at(1).deltaPosition, Vec2(9, 1));
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
  Up(2);
  EXPECT_TRUE(Input::PressHeld());

  // Finger 5 is still down, so with multi-touch off finger 7 is left out.
  Application::RunSettings().multiTouchEnabled = false;
  Down(7, {90, 90});
  EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(InputTest, AKeyIsPressedOnceHoweverOftenItRepeats) {
  const auto state = [] {
    return std::tuple(Input::KeyPressed(Key::A), Input::KeyHeld(Key::A),
                      Input::KeyReleased(Key::A));
  };
  InputFeed::KeyDown(Key::A);
  InputFeed::KeyDown(Key::A);
  // The release is held over by a frame, or the press would never be seen as held.
  InputFeed::KeyUp(Key::A);
  Step();
  EXPECT_EQ(state(), std::tuple(true, true, false));
  Step();
  EXPECT_EQ(state(), std::tuple(false, false, true));
  Step();
  EXPECT_EQ(state(), std::tuple(false, false, false));
}

TEST(KeyNames, AreReadInEitherCase) {
  EXPECT_EQ(KeyNamed("BACK"), Key::Escape);
  EXPECT_EQ(KeyNamed("Backspace"), Key::Backspace);
  EXPECT_EQ(KeyNamed("F13"), std::nullopt);
}
