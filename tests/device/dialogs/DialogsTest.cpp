/*
 * Shows the device's alert, progress and privacy dialogs and taps them by their labels. Answers
 * are gathered in notes through the callbacks that Note makes, so a test can check which button
 * answered, how often and in what order.
 */
#include "engine/base/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/templates/Template.h"
#include "sdk/WSDK.h"
#include "sdk/native/AndroidJavaClassMgr.h"
#include "sdk/native/NativeLoadingDialog.h"
#include "sdk/native/NativeTools.h"
#include "tests/support/PhoneTest.h"

using namespace W_SDK;
using testing::ElementsAre;

class DialogsTest : public PhoneTest {
 protected:
  std::function<void()> Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  std::vector<std::string> notes;
};

TEST_F(DialogsTest, EachButtonOfAnAlertAnswersOnceEvenWhileTheGameIsPaused) {
  // With game time stopped, the dialogs must still take taps and close.
  Time::SetScale(0);
  for (const char* button : {"No", "Yes"}) {
    Tools::ShowNativeAlert("Sure?", "Think first.", "Yes", "No", Note("yes"), Note("no"));
    TapLabel(button);
    EXPECT_FALSE(Label("Sure?"));
  }
  EXPECT_THAT(notes, ElementsAre("no", "yes"));
}

TEST_F(DialogsTest, ANewerAlertCoversAnOlderOneAndTakesOverItsAnswer) {
  Tools::ShowNativeAlert("First", "", "Old", "", Note("first"));
  Tools::ShowNativeAlert("Second", "", "New", "", Note("second"));
  // The tap goes to the place of the older button, where the newer alert lies on top, so it is the
  // newer one that closes. The older alert then gives the newer answer as well.
  TapLabel("Old");
  EXPECT_TRUE(Label("First"));
  EXPECT_FALSE(Label("Second"));
  TapLabel("Old");
  EXPECT_THAT(notes, ElementsAre("second", "second"));
}

TEST_F(DialogsTest, AnAnswerMayShowTheNextAlert) {
  // Showing the second alert replaces the stored answers while this one is still running. The word
  // is read afterwards and, at 40 characters, is too long for a string's inline buffer, so a
  // capture destroyed too early would show.
  Tools::ShowNativeAlert("First", "", "Go on", "", [this, word = std::string(40, 'x')] {
    Tools::ShowNativeAlert("Second", "", "Done", "", Note("done"));
    notes.push_back(word);
  });
  TapLabel("Go on");
  TapLabel("Done");
  EXPECT_THAT(notes, ElementsAre(std::string(40, 'x'), "done"));
}

TEST_F(DialogsTest, TheButtonOfAVeryLongAlertCanBeReached) {
  std::string message;
  for (int i = 0; i < 60; ++i) message += "One more line.\n";
  Tools::ShowNativeAlert("Long", message, "Read", "", Note("read"));
  Step(2);
  // The button has to lie above the bottom edge of the screen, however long the message is.
  EXPECT_GT(LocalToScreen(Label("Read")).origin.y, 0);
  TapLabel("Read");
  EXPECT_THAT(notes, ElementsAre("read"));
}

TEST_F(DialogsTest, OneProgressDialogKeepsFingersFromTheGameUntilItIsHidden) {
  // The button hides itself when tapped, so its active state tells whether a finger reached the
  // game.
  const Node* game = Template::Parse(R"(
    Canvas: {}
    children:
      - {name: play, at: [0, -500], size: 200, Text: Play, Button: self.SetActive(false)}
  )")
                         .Instantiate();
  NativeLoadingDialog::ShowLoading("Saving", "Packing");
  NativeLoadingDialog::ShowLoading("Saving", "Sending");
  EXPECT_FALSE(Label("Packing"));
  EXPECT_TRUE(Label("Sending"));
  TapLabel("Play");
  EXPECT_TRUE(game->Find("play")->ActiveSelf());

  NativeLoadingDialog::HideLoading();
  // Hiding again with nothing shown must do no harm.
  NativeLoadingDialog::HideLoading();
  TapLabel("Play");
  EXPECT_FALSE(game->Find("play")->ActiveSelf());
}

TEST_F(DialogsTest, ThePrivacyDialogOpensLinksAndStaysUntilConsent) {
  WSDK::Instance();
  AndroidJavaClassMgr::Instance()->ShowPrivacy("Privacy", "Please read.",
                                               R"({"Terms": "https://a.example/t"})", "Fine");
  TapLabel("Terms");
  EXPECT_THAT(host->openedUrls, ElementsAre("https://a.example/t"));
  // Following a link is not consent: the preference stays 0 until the button is tapped.
  EXPECT_EQ(PlayerPrefs::GetInt("GamePrivacyOk"), 0);
  TapLabel("Fine");
  EXPECT_EQ(PlayerPrefs::GetInt("GamePrivacyOk"), 1);
  EXPECT_FALSE(Label("Privacy"));
}
