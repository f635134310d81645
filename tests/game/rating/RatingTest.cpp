/*
 * Tests when the rating box appears, what the stars and buttons in it do, and when it stops
 * appearing. Prompt asks for the box directly, while other tests reach it through a list of levels
 * in PlayerPrefs or by winning. FailingStore replaces the review service to show that an
 * unfinished review leaves the player unrated.
 */
#include <algorithm>

#include "engine/base/Services.h"
#include "game/rating/RateBox.h"
#include "game/rating/ViewFactory.h"
#include "tests/game/ScreenTest.h"

namespace {

class RatingTest : public ScreenTest {
 protected:
  RatingTest() : ScreenTest({.level = 4}) {}

  void Prompt() {
    ViewFactory::Rate();
    Play("wait 1");
  }
  // Matches by the start of the name, so one call counts a whole group of active nodes, such as
  // all that begin with "lit".
  static int CountShown(std::string_view name) {
    return std::ranges::count_if(Scene::ActiveNodes(),
                                 [&](const Node* node) { return node->name.starts_with(name); });
  }
};

// Fails at either of two points. With grantsRequest off, info stays empty and there is nothing to
// launch; with it on, the launch is counted but reports that it was not completed.
struct FailingStore : IReviewClient {
  Routine RequestReviewFlow(std::optional<ReviewInfo>& info) override {
    co_await RealSeconds(1);
    if (grantsRequest) info.emplace();
  }
  Routine LaunchReviewFlow(ReviewInfo, bool& completed) override {
    ++launches;
    completed = false;
    co_return;
  }

  bool grantsRequest = false;
  int launches = 0;
};

TEST_F(RatingTest, OnlyTheListedLevelsPrompt) {
  const auto prompts = [this](int level) {
    ViewFactory::CheckShowRate(level);
    const bool isOpen = Open() == "RateBox";
    if (isOpen) Play("wait 1\n tap No\n wait 1");
    return isOpen;
  };
  EXPECT_TRUE(prompts(7));
  EXPECT_FALSE(prompts(8));
  EXPECT_TRUE(prompts(130));
  // This list replaces the one that held 7 and 130. Reading stops at the x: the 2 before it
  // counts, the 7 after it does not.
  PlayerPrefs::SetString("levels_show_rate", "2.x.7");
  EXPECT_TRUE(prompts(2));
  EXPECT_FALSE(prompts(7));
}

TEST_F(RatingTest, ItPromptsOnWinningAndOnReachingAListedLevel) {
  const int level = DataManager::CurrentLevel();
  // Both this level and the next are listed, so the box is due once at the win and once more after
  // Next.
  PlayerPrefs::SetString("levels_show_rate", fmt::format("{}.{}", level, level + 1));
  GameViewMgr::View()->currentLevel->RightAnswer();
  Play("wait 0.7");
  // Roots include sleeping nodes and CountShown does not, so together they tell a box that is
  // built from one that is open.
  EXPECT_EQ(std::ranges::count(Scene::Roots(), std::string("RateBox"), &Node::name), 1);
  EXPECT_EQ(CountShown("RateBox"), 0) << "built ahead, asleep until the win";
  Play("wait 1.3\n expect open=CongratulationPanel,RateBox\n tap No\n wait 1");
  Play("tap Next\n wait 1\n expect open=RateBox");
}

TEST_F(RatingTest, ALowRatingIsThankedAndAskedForAfresh) {
  Prompt();
  Play("drag Star1 Star4");
  EXPECT_EQ(CountShown("lit"), 4);
  Play("tap Star3");
  EXPECT_EQ(CountShown("lit"), 3);
  Play("tap Yes\n wait 1\n expect open=ConfirmBox\n tap Close\n wait 1");

  // The stars of last time are neither shown nor confirmed.
  Prompt();
  EXPECT_EQ(CountShown("lit"), 0);
  // With no star chosen, Yes leaves the box open.
  Play("tap Yes\n wait 1\n expect open=RateBox");
}

TEST_F(RatingTest, AReviewEndsThePrompts) {
  Prompt();
  // Four stars go on to the review, unlike three, which lead to ConfirmBox.
  Play("tap Star4\n tap Yes\n wait 1");
  Prompt();
  EXPECT_EQ(Open(), "");
}

TEST_F(RatingTest, AReviewThatFailsDoesNotCount) {
  const auto store = std::make_shared<FailingStore>();
  Services::Provide<IReviewClient>(store);
  for (const bool grantsRequest : {false, true}) {
    store->grantsRequest = grantsRequest;
    Prompt();
    Play("tap Star5\n tap Yes\n wait 2\n expect open=");
    // The store is shared by both rounds and its count is never reset: 0 after the refused
    // request, 1 after the launch.
    EXPECT_EQ(store->launches, grantsRequest ? 1 : 0);
    EXPECT_FALSE(DataManager::IsRated_5_Star());
  }
}

TEST_F(RatingTest, TheTutorialMakesOnePassUnlessAStarIsTouched) {
  PlayerPrefs::SetString("on_off_tut_rate", "True");
  Prompt();
  Play("wait 0.5");
  EXPECT_EQ(CountShown("demo"), 3);
  Play("wait 1");
  EXPECT_FALSE(IsShown("animTut"));

  Play("tap No\n wait 1");
  // Running to its end does not use the tutorial up: it is back at the next prompt.
  Prompt();
  EXPECT_TRUE(IsShown("animTut"));
  Play("tap Star2");
  EXPECT_FALSE(IsShown("animTut"));
}

}  // namespace
