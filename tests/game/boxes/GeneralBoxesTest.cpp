/*
 * Opens boxes over the home page, presses the back key and the answer buttons, and checks which
 * box is left open, which answers ran and whether the game was asked to quit.
 */
#include "engine/host/Application.h"
#include "game/boxes/ConfirmBox.h"
#include "tests/game/ScreenTest.h"

namespace {

using GeneralBoxesTest = ScreenTest;

TEST_F(GeneralBoxesTest, TheBackKeyClosesTheTopBoxAndOtherwiseOffersToQuit) {
  Play("key Escape\n wait 1");
  // The first Escape has opened the quit box, and this message lies on top of it. The next Escape
  // must take away the message alone.
  ConfirmBox::Setup()->AddMessageYes("Title", "Message", nullptr);
  Play("wait 1\n key Escape\n wait 1\n expect open=QuitBox");
  // A box that is closing takes no more input.
  Play("tap No\n tap Yes\n wait 1\n expect open=");
  EXPECT_FALSE(Application::QuitRequest());
  Play("key Escape\n wait 1\n tap Yes");
  EXPECT_EQ(Application::QuitRequest(), 0);
}

TEST_F(GeneralBoxesTest, AConfirmBoxRunsOneAnswerOnceAndNeverAnOldOne) {
  std::string ran;
  ConfirmBox* box = ConfirmBox::Setup();
  box->AddMessageYesNo(
      "Title", "Message", [&] { ran += "old "; }, [&] { ran += "no "; });
  box->actionHide = [&] { ran += "hidden "; };
  Play("wait 1\n tap No\n tap No\n tap Yes\n wait 1");

  // The new message starts without the earlier answers and hide action, so closing it adds no
  // second "hidden".
  ConfirmBox::Setup()->AddMessageYesHasCloseBtn("Title", "Message", [&] { ran += "yes"; });
  Play("wait 1");
  EXPECT_FALSE(IsShown("No"));
  EXPECT_TRUE(IsShown("Close"));
  Play("tap Yes\n tap Yes\n wait 1\n expect open=");
  EXPECT_EQ(ran, "no hidden yes");
}

}  // namespace
