// In each language, every label of every level can be read: at the start, in the hint and in the
// congratulation.

#include <gtest/gtest.h>

#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/ShapedText.h"
#include "engine/widgets/walk/SceneWalk.h"
#include "game/hints/HintPanel.h"
#include "game/rewards/completion/CongratulationPanel.h"
#include "game/view/GameViewMgr.h"
#include "tests/support/LevelFolders.h"
#include "tools/playtest/GameProbe.h"
#include "tools/playtest/Playtest.h"
#include "ui/localization/Localization.h"

namespace {

// In pixels of a screen 720 wide. A label that was designed smaller may keep its size.
constexpr float kSmallestShrunkFont = 28;
constexpr float kSlack = 1;

bool Holds(const Rect& outer, const Rect& inner) {
  // Whatever sticks out is cut off by the intersection, which then no longer equals `inner`.
  return outer.Grown(Vec2(kSlack)).Intersection(inner) == inner;
}

// What is wrong with the label, or nothing.
std::string FaultOf(Text& label, const Surroundings& place) {
  const auto& layout = static_cast<const ShapedText&>(*label.Layout());
  if (layout.LacksGlyphs()) return "has a character that no font has";
  if (layout.Overflows()) return "is cut short or splits a word";

  // A side of zero or less sets no limit. In a room 200 wide, a text of 200.8 passes and one of
  // 201.5 is a fault.
  const Vec2 room = place.rect.Size(), excess = layout.Size() - room;
  if (room.x > 0 && excess.x > kSlack) return "is wider than its rectangle";
  if (room.y > 0 && excess.y > kSlack) return "is taller than its rectangle";

  // The ink is first moved by the layout's origin into the label's space, then taken to the
  // screen, turned and scaled as the label is.
  const Rect ink = (place.toScreen * Affine{.origin = label.LayoutOrigin()}).Bounds(layout.Ink());
  if (!Holds({Vec2(0), Application::ScreenSize()}, ink)) return "runs off the screen";
  if (place.clip && !Holds(place.clip->rect, ink)) return "is clipped by a mask";

  // The length of the y axis is the scale at which the label is drawn, even when it is turned: a
  // fitted size of 40 at a scale of 0.6 gives 24 pixels, a fault if the label asked for more than
  // 40.
  const float pixels = label.FittedFontSize() * glm::length(place.toScreen.yAxis);
  if (label.FittedFontSize() < label.fontSize && pixels < kSmallestShrunkFont) {
    return fmt::format("has shrunk to {:.0f} pixels", pixels);
  }
  return "";
}

// Walks the whole scene for how each graphic is placed, and picks out the labels below `root`. A
// fault does not end the walk, so one run lists them all.
void ExpectLegible(Node* root, int level) {
  int labels = 0;
  const auto nodes = root->Subtree(false);
  for (const PlacedGraphic& placed : WalkScene()) {
    auto* label = dynamic_cast<Text*>(placed.graphic);
    if (!label || label->text.empty() || placed.alpha * label->color.a <= 0) continue;
    if (!std::ranges::count(nodes, label->node())) continue;
    ++labels;
    if (const std::string fault = FaultOf(*label, placed); !fault.empty()) {
      ADD_FAILURE() << fmt::format("Level {}: {} \"{}\" {}", level, label->node()->name,
                                   label->text, fault);
    }
  }
  // Without this, a root whose labels are all missing or transparent would pass.
  EXPECT_GT(labels, 0) << "Level " << level << ": " << root->name << " shows no label";
}

// Call it right after the popup's Setup. If no popup is found, the assertion leaves only this
// function, and the caller goes on.
template <class Popup>
void ExpectLegiblePopup(Playtest& game, int level) {
  game.Run("wait 0.25");  // Until it has grown to its full size.
  auto* popup = Scene::FindComponent<Popup>();
  ASSERT_TRUE(popup) << "Level " << level;
  ExpectLegible(popup->node(), level);
  popup->Close();
}

class Legibility : public testing::TestWithParam<const char*> {};

TEST_P(Legibility, EveryLevelWithItsHintAndTip) {
  Playtest game({.language = GetParam()});
  for (const int level : LevelNumbers()) {
    GameProbe::EnterLevel(level, [&] { game.StepFrame(); });
    game.Run(fmt::format("wait 0.1\n expect level={}", level));
    GameView01* view = GameViewMgr::View();
    ExpectLegible(view->node(), level);

    HintPanel::Setup(Localization::Get(view->currentLevel->KeyHint()));
    ExpectLegiblePopup<HintPanel>(game, level);
    CongratulationPanel::Setup(Localization::Get(view->currentLevel->KeyTips()));
    ExpectLegiblePopup<CongratulationPanel>(game, level);
  }
  game.Finish();
}

// The language becomes part of the test's name, where gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, Legibility, testing::ValuesIn(kLanguages),
                         [](const auto& test) { return test.param; });

}  // namespace
