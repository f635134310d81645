/*
 * Opens the test panels inside the running game, first through the developer panel and then
 * directly, and reads their result text after simulated ad events.
 */
#include "core/events/EventCenter.h"
#include "dev/testing/CosTest.h"
#include "dev/testing/TestPanel.h"
#include "tests/game/ScreenTest.h"

namespace {

using W_SDK::EventCenterName;

class TestPanels : public ScreenTest {
 protected:
  TestPanels() : ScreenTest({.level = 1, .developer = true}) {}

  void Show(const std::string& panel) {
    TestPanel::Open(panel);
    Play("wait 1");
  }
};

TEST_F(TestPanels, AreReachedFromTheDeveloperPanel) {
  // These taps are plain coordinates, so moving the items in the developer panel moves the targets
  // away from them.
  Play(
      "key back\n tap 100,410\n wait 0.1\n tap 100,275\n wait 0.1\n tap IsNotificationOpen\n wait "
      "0.5");
  EXPECT_TRUE(TextOf("SdkTest/panel/result").starts_with("通知"));
}

TEST_F(TestPanels, TheCloudSavesPanelIsReachedFromTheDeveloperPanelToo) {
  Play("key back\n tap 100,410\n wait 0.1\n tap 100,208\n wait 0.5");
  EXPECT_TRUE(Scene::FindComponent<CosTest>());
}

TEST_F(TestPanels, ARewardIsReportedOnlyWhenItIsEarned) {
  Show("SdkTest");
  const auto resultAfter = [this](EventCenterName outcome) {
    // The text is read only after a short wait, which gives the panel time to react to the event.
    W_SDK::EventCenter::SendEvent(outcome);
    Play("wait 0.1");
    return TextOf("SdkTest/panel/result");
  };
  Play("tap ShowRewardAd\n wait 0.5");
  EXPECT_EQ(resultAfter(EventCenterName::RewardFail).find("发放了奖励"), std::string::npos);
  EXPECT_EQ(resultAfter(EventCenterName::RewardComplete), "服务器配置广告->发放了奖励");
  // Closing comes after the reward and replaces its text.
  EXPECT_EQ(resultAfter(EventCenterName::RewardClose), "激励视频关闭了");
}

TEST_F(TestPanels, SurviveTheMonkey) {
  Show("SdkTest");
  // There is no expectation here: the panel only has to withstand the input, before and after the
  // back key.
  Play("monkey 60\n key back\n monkey 300");
}

}  // namespace
