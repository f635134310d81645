/*
 * Keeps the picked count and the lit stars in step, and on confirmation closes the box and sends
 * the player either to a message or to the store's review. The review runs as a routine on
 * GameMgr, which asks for permission first and launches the form only once it has it.
 */
#include "game/rating/RateBox.h"

#include "config/RemoteConfigController.h"
#include "engine/base/Services.h"
#include "game/boxes/ConfirmBox.h"
#include "game/data/DataManager.h"
#include "game/start/GameMgr.h"
#include "ui/localization/Localization.h"
#include "ui/windows/PathTemplates.h"

REGISTER_COMPONENT(RateBox);

namespace {

constexpr int kHighestLowRating = 3;

}  // namespace

RateBox* RateBox::Setup() { return ShowInstance<RateBox>(PathTemplates::RATE_BOX); }
void RateBox::BuildAhead() { BuildInstanceAhead<RateBox>(PathTemplates::RATE_BOX); }

void RateBox::Start() { _reviewManager = Services::Find<IReviewClient>(); }

void RateBox::Show() {
  tutorial->EndTut();
  actionBoxAppearDone = [this] {
    const bool isWanted = RemoteConfigController::GetBoolConfig("on_off_tut_rate", false);
    // If a star was picked while the box was appearing, the hand stays away.
    if (isWanted && rate == 0) tutorial->ResetTutHandle();
  };
  LightStars(0);
  BaseBox::Show();
}

void RateBox::OnClickStar(int idStar) {
  tutorial->EndTut();
  // Star 2 gives a count of 3, which lights stars 0 to 2.
  LightStars(idStar + 1);
}

void RateBox::LightStars(int count) {
  rate = count;
  for (int star = 0; star < std::ssize(starsActive); ++star) {
    starsActive[star]->SetActive(star < count);
  }
}

void RateBox::StarChoisseHandle() {
  if (rate < 1 || IsClosing()) return;
  Close();
  // With on_rate_low off, a low rating goes to the store's review as well.
  if (rate <= kHighestLowRating && RemoteConfigController::GetBoolConfig("on_rate_low", true)) {
    ConfirmBox::Setup()->AddMessageYesHasCloseBtn(Localization::Get("s_Noti"),
                                                  Localization::Get("s_make_game_better"), nullptr);
  } else {
    // The box's own routines end when it is hidden.
    GameMgr::Instance()->StartRoutine(IReqReview());
  }
}

Routine RateBox::IReqReview() {
  Debug::Info("== IReqReview");
  if (_reviewManager) co_await _reviewManager->RequestReviewFlow(_playReviewInfo);
  Debug::Info("== IReqReview-1");
  // Also the way out without a review client, as nothing has filled the info then, so the pointer
  // is not null below.
  if (!_playReviewInfo) {
    Debug::Info("== RequestReviewFlow Error");
    co_return;
  }

  Debug::Info("== IReqReview-2");
  bool completed = false;
  Routine launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo, completed);
  co_await launch;
  Debug::Info("== IReqReview-3");
  // The permission serves one launch, so the next review must ask again.
  _playReviewInfo.reset();
  if (completed) {
    DataManager::SetIsRated_5_Star(true);
  } else {
    Debug::Info("== LaunchReviewFlow Error");
  }
}
