/*
 * Tests how UIButton animates and in which order it reports events. BuildButton puts extra fields
 * into the button's YAML and logs its events as words in one string, so a comparison covers their
 * order as well as their number.
 */
#include "tests/ui/UiTest.h"
#include "ui/buttons/UIButton.h"

namespace {

class UIButtonTest : public UiTest {
 protected:
  void BuildButton(const std::string& fields) {
    // The resting scale is 2 so that a button which returned to 1 instead of its own scale would
    // be noticed.
    button = BuildOnCanvas("{size: 100, scale: 2, Image: {}, UIButton: {" + fields + "}}")
                 ->Get<UIButton>();
    button->onDown.AddListener(button, [this] { events += "down "; });
    button->onUp.AddListener(button, [this] { events += "up "; });
    button->onClick.AddListener(button, [this] { events += "click "; });
  }
  float Scale() const { return button->LocalScale().x; }

  UIButton* button;
  std::string events;
};

TEST_F(UIButtonTest, ShrinksAndReportsOnEveryPressEvenWhilePaused) {
  Time::SetScale(0);
  BuildButton("");
  // A tap too quick for the shrink must not change how later presses look.
  Tap(button);
  RunFor(0.2f);
  // The click is reported at once, but down waits for the shrink to finish, so a quick tap gives
  // "click" first. The exchange also empties the log for the second press.
  EXPECT_EQ(std::exchange(events, ""), "click down up ");

  FingerDown(button);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(Scale(), 1.9f);
  FingerUp();
  EXPECT_LT(Scale(), 2);
  RunFor(0.2f);
  EXPECT_EQ(Scale(), 2);
  // Held for 0.2 seconds, the shrink has finished before the finger lifts, so down now comes
  // before the click.
  EXPECT_EQ(events, "down click up ");
}

TEST_F(UIButtonTest, WithoutATweenItReportsAtOnceAndLeavingIsNoClick) {
  BuildButton("_UIClickTweenType: None");
  FingerDown(button);
  EXPECT_TRUE(button->_IsDown);
  // Moves the finger to a corner of the screen, well off the button, so lifting it there is no
  // click.
  InputFeed::FingerMove(0, {5, 5});
  Step();
  EXPECT_FALSE(button->_IsDown);
  FingerUp();
  EXPECT_EQ(events, "down up ");
}

TEST_F(UIButtonTest, PopsInThenBreathesExceptWhileHeld) {
  BuildButton("_AppearEffect: Expand, _StandbyEffect: Breath");
  EXPECT_EQ(Scale(), 0);
  RunFor(1.5f);
  EXPECT_NEAR(Scale(), 2.2f, 0.01f);
  FingerDown(button);
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(Scale(), 1.9f);
  FingerUp();
  RunFor(1.1f);
  EXPECT_NEAR(Scale(), 2.2f, 0.01f);
}

TEST_F(UIButtonTest, TheShakeSwingsRestsAndRepeats) {
  BuildButton("");
  button->ChangeStandbyEffect(UIStandby::ShakeRotate);
  // The times add up: the angle is read 0.05, 0.1, 0.5, 2.4 and 2.55 seconds after the start. The
  // last reading catches the next shake.
  for (const auto& [seconds, angle] :
       {std::pair{0.05f, 30.f}, {0.05f, -30.f}, {0.4f, 0.f}, {1.9f, 0.f}, {0.15f, 30.f}}) {
    RunFor(seconds);
    EXPECT_NEAR(DeltaAngle(0, button->Angle()), angle, 0.5f);
  }
}

TEST_F(UIButtonTest, HiddenUnderAFingerItComesBackAtRestAndReady) {
  BuildButton("");
  FingerDown(button);
  RunFor(0.05f);
  // Hides the button before its shrink is done, so the first press reports nothing and the only
  // "down" in the log is from the second.
  button->SetActive(false);
  FingerUp();
  button->SetActive(true);
  EXPECT_EQ(Scale(), 2);
  FingerDown(button);
  RunFor(0.2f);
  EXPECT_EQ(events, "down ");
}

TEST_F(UIButtonTest, AWaitEndsWithAClickOrWithTheButton) {
  BuildButton("");
  Component* waiter = Node::Create("waiter")->Add<Component>();
  // Destroying comes last because the button can't be used afterwards. Hiding it is undone at the
  // start of the next round.
  const std::function<void()> endings[] = {[this] { Tap(button); },
                                           [this] { button->SetActive(false); },
                                           [this] { button->node()->Destroy(); }};
  for (const auto& end : endings) {
    button->SetActive(true);
    const Subscription wait = waiter->StartRoutine(button->IWaitUntilClick(true));
    RunFor(0.1f);
    EXPECT_TRUE(wait.IsActive());
    end();
    RunFor(0.1f);
    EXPECT_FALSE(wait.IsActive());
  }
}

}  // namespace
