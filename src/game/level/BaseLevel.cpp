/*
 * Runs a level from its announcement to its rewards. A right answer starts a countdown of one
 * second, during which the popups and the next level are prepared at 0.5, 0.6 and 0.75 seconds,
 * and `CompleteLevel` then records the win and opens the rewards. `solved_` and `completed_` let
 * each of these two stages happen once. Meanwhile a repeating timer suggests hints, until the
 * level is completed or the player uses a first hint.
 */
#include "game/level/BaseLevel.h"

#include "core/events/EventDispatcherExtension.h"
#include "engine/host/Host.h"
#include "game/audio/MusicManager.h"
#include "game/data/DataManager.h"
#include "game/data/StringHelper.h"
#include "game/hints/HintPanel.h"
#include "game/level/WrongRightEffect.h"
#include "game/rating/ViewFactory.h"
#include "game/rewards/LevelRewards.h"
#include "game/rewards/completion/CongratulationPanel.h"
#include "game/view/GameViewMgr.h"
#include "ui/localization/Localization.h"

namespace {

constexpr float kCompletionDelay = 1;
constexpr float kBoxAheadShare = 0.6f;    // Of that second, when the boxes are built ahead,
constexpr float kNextAheadShare = 0.75f;  // and when the next level is read ahead.
constexpr int kFirstLevelWithSuggestion = 4;
constexpr float kEagerSuggestionPeriod = 6;  // For a player who has never used a hint.
constexpr float kCalmSuggestionPeriod = 30;

}  // namespace

void BaseLevel::Start() {
  StartLevel();
  // Texts are copied into the labels, so a change of language has to write them again.
  EventDispatcherExtension::RegisterListener(this, EventID::CHANGE_LANGUAGE,
                                             [this] { UpdateText(); });
}

void BaseLevel::StartLevel() {
  EventDispatcherExtension::PostEvent(this, EventID::START_LEVEL);
  UpdateText();
  if (ID < kFirstLevelWithSuggestion) return;
  // The choice is made once for the level: every 6 seconds until a hint has ever been used, and
  // every 30 in levels started after that.
  const float period =
      DataManager::SuggestedHint() ? kCalmSuggestionPeriod : kEagerSuggestionPeriod;
  _disposeHand = Every(period, [] { GameViewMgr::View()->SuggestHint(); });
}

void BaseLevel::RightAnswer() {
  // Further right answers during the countdown would start a second one and repeat the effect.
  if (std::exchange(solved_, true)) return;
  WrongRightEffect::Instance()->Right();
  onSolved.Invoke();
  _completeCountDown = After(kCompletionDelay, [this] { CompleteLevel(); });
  // Halfway through that second the celebration has begun, and a frame has room for the popup;
  // later ones for the boxes that the win may open too, for drawing them ahead, and for reading
  // the next level.
  After(kCompletionDelay / 2,
        [this] { CongratulationPanel::BuildAhead(Localization::Get(KeyTips())); });
  After(kCompletionDelay * kBoxAheadShare, [this] {
    BuildLevelRewardsAhead();
    // The drawing gets a timer of its own, so that it follows the building instead of adding to
    // the same step.
    After(0, [] { DrawLevelRewardsAhead(); });
  });
  After(kCompletionDelay * kNextAheadShare, [] { GameViewMgr::View()->ReadAheadNextLevel(); });
}

// Unlike a right answer this may repeat, and it leaves the level's state alone.
void BaseLevel::WrongAnswer() {
  if (DataManager::OnVibration()) Host::Current().Vibrate();
  WrongRightEffect::Instance()->Wrong();
}

void BaseLevel::CompleteLevel() {
  // Besides the countdown, a direct call may complete the level; whichever comes second is
  // ignored.
  if (std::exchange(completed_, true)) return;
  // After a direct call, a late right answer must not start the countdown.
  solved_ = true;
  MusicManager::Instance()->PlayWinSound();
  // Must come before the event: listeners such as the level list read the progress again when they
  // hear it.
  DataManager::SetLevelPassed(ID, true);
  EventDispatcherExtension::PostEvent(this, EventID::COMPLETE_LEVEL);
  DisposeHand();
  OfferLevelRewards();
  // Read after the pass was stored, so this is the current level as it stands after the win.
  ViewFactory::CheckShowRate(DataManager::CurrentLevel());
}

void BaseLevel::UseHint() {
  // Comes first so that the suggestions have stopped by the time a player's first hint opens.
  NoteHintUsed();
  HintPanel::Setup(Localization::Get(KeyHint()));
}

void BaseLevel::NoteHintUsed() {
  // Once a hint has been used, the calmer suggestions keep running through later hints.
  if (DataManager::SuggestedHint()) return;
  DataManager::SetSuggestedHint(true);
  // The eager timer ends for the rest of this level; the next level starts with the calm period.
  DisposeHand();
}

// Texts go by `IDQuestion`, while the title and the stored progress go by `ID`, so the two numbers
// must not be swapped.
std::string BaseLevel::KeyQuestion() const { return StringHelper::QuestionLevel(IDQuestion); }
std::string BaseLevel::KeyHint() const { return StringHelper::HintLevel(IDQuestion); }
std::string BaseLevel::KeyTips() const { return StringHelper::TipsLevel(IDQuestion); }

void BaseLevel::DisposeHand() { _disposeHand.Dispose(); }

void BaseLevel::UpdateText() {
  // Both labels are optional: a level without one simply shows no such text.
  if (txtQuestion) txtQuestion->text = Localization::Get(KeyQuestion());
  ShowTitle(ID);
}

void BaseLevel::ShowTitle(int number) {
  if (txtName) txtName->text = fmt::format("{} {}", Localization::Get("lb_level"), number);
}

void BaseLevel::ResetLevel() { GameViewMgr::View()->Btn_Reset(); }

// For levels answered by tapping: tapping several right buttons still counts once, because
// `RightAnswer` guards itself.
void BaseLevel::RightOnTap(const std::vector<Ref<Button>>& buttons) {
  for (const auto& button : buttons) button->onClick.AddListener(this, [this] { RightAnswer(); });
}

void BaseLevel::WrongOnTap(const std::vector<Ref<Button>>& buttons) {
  for (const auto& button : buttons) button->onClick.AddListener(this, [this] { WrongAnswer(); });
}
