/*
 * Works the open developer panel with fingers and keys and watches what reaches the items, the log
 * and the game beneath. Each test starts from an empty root, so the items it registers fill the
 * cells from index 0.
 */
#include "dev/DevelopeManager.h"
#include "dev/panel/items/DevPannel.h"
#include "tests/dev/DevTest.h"

namespace {

using testing::ElementsAre;

// The panel is open and empty.
class PanelTouch : public DevTest {
 protected:
  void SetUp() override {
    DevTest::SetUp();
    DevGUIRenderer::SetRoot(std::make_shared<DevPannel>("Root"));
    Press(Key::Escape);
  }

  static std::string Shown() { return DevGUIRenderer::CurrentContainer()->NameID(); }

  Items items;
};

TEST_F(PanelTouch, ButtonsLeadInAndOutAndReopeningShowsTheLastPanel) {
  int clicks = 0;
  // The path is a function, so the button's name follows the clicks: after two taps it is found as
  // "n=2". In panel A the back button takes cell 0 and pushes this one to cell 1.
  items.AddDelegateButton([&] { return fmt::format("A/n={}", clicks); }, [&] { ++clicks; });
  TapCell(0);
  Press(Key::Escape), Press(Key::Escape);
  ASSERT_EQ(Shown(), "A");
  TapCell(1), TapCell(1);
  EXPECT_TRUE(DevGUIRenderer::CurrentContainer()->FindChild("n=2"));
  Down(0, Cell(1));
  // A cancelled finger must not count as a click, even though it went down on the button.
  InputFeed::FingerCancel(0);
  Step(2);
  EXPECT_EQ(clicks, 2);
  TapCell(0);
  EXPECT_EQ(Shown(), "Root");
}

TEST_F(PanelTouch, TheGameGetsNoFingerWhileThePanelIsOpen) {
  DevGUIRenderer::Init();
  Listen(Box("under", Cell(0)));
  Step();
  Down(0, Cell(0));
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::PressBegan() || Input::PressHeld());
  Up(0);
  // The release closes the panel, but the game must not see the end of a press whose beginning was
  // kept from it.
  EXPECT_FALSE(Input::PressEnded());
  EXPECT_EQ(Heard(), "");

  ASSERT_FALSE(DevGUIRenderer::IsOpen()) << "that was the close button";
  Step();
  Down(0, Cell(0));
  EXPECT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Heard(), "enter down");
}

TEST_F(PanelTouch, ADragScrollsAndClicksNothing) {
  std::vector<int> clicked;
  for (int i = 0; i < 90; ++i) items.AddDelegateButton("same", [&, i] { clicked.push_back(i); });
  Step(2);
  // Item 32 is in the third column, at x = 520, and the swipe takes it to 80. Cell 2 is in the
  // same row at x = 100, so the tap there hits item 32. The swipe itself starts on that item and
  // must not click it.
  Swipe(Cell(32), {-440, 0});
  TapCell(2);
  EXPECT_THAT(clicked, ElementsAre(32));
}

TEST_F(PanelTouch, AnInputReportsEveryEditAndHoldsTheKeys) {
  std::vector<std::string> texts;
  items.AddInput("name", [&](const std::string& text) { texts.push_back(text); });
  Step(2);
  TapCell(0);
  for (const char* typed : {"a", "存", "."}) InputFeed::TypeText(typed);
  // The period key neither types nor changes the time scale while the input is edited, and
  // backspace removes one whole character.
  Press(Key::Period), Press(Key::Backspace), Press(Key::Escape);
  EXPECT_THAT(texts, ElementsAre("a", "a存", "a存.", "a存"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(DevGUIRenderer::IsOpen()) << "the back key only ended the editing";
  Press(Key::Escape);
  EXPECT_FALSE(DevGUIRenderer::IsOpen());
}

TEST_F(PanelTouch, AnExceptionIsLoggedAndTheNextPassDrawsAgain) {
  int clicks = 0;
  items.AddDelegateButton("faulty", [] { throw std::runtime_error("broken"); });
  items.AddDelegateButton("sound", [&] { ++clicks; });
  std::vector<std::string> heard;
  DevelopeManager::OnLogCallback() = [&](const std::string& line) { heard.push_back(line); };
  Step(2);
  Debug::Warning("not for the callback");
  TapCell(0), TapCell(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
  // The callback hears the error in its coloured form, but not the warning before it.
  EXPECT_THAT(heard, ElementsAre("<color=red>broken</color>"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PanelTouch, ChineseLabelsHaveTheirOwnGlyphsFromTheFirstFrame) {
  std::string text = "?";
  items.AddLabel("label", [&] { return text; });
  const auto drawnWidth = [&] {
    Step();
    // The label's text is the last thing drawn before the frame counter.
    const DrawList list = engine->Draw();
    const auto& vertices = std::get<MeshShape>(list.items.end()[-2].shape).vertices;
    const auto [left, right] =
        std::ranges::minmax(vertices, {}, [](const MeshVertex& v) { return v.position.x; });
    return right.position.x - left.position.x;
  };
  EXPECT_LT(drawnWidth(), 10);
  text = "龍";
  // A "?" drawn in place of the missing glyph would stay under 10 wide and fail here, after a
  // single step.
  EXPECT_GT(drawnWidth(), 12);
}

}  // namespace
