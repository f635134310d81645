/*
 * Draws a level's number and badge from the stored progress and answers its tap. The list reuses
 * buttons through `SetID`, which redraws everything that depends on the level.
 */
#include "game/home/LevelButton.h"

#include "game/data/DataManager.h"
#include "game/home/PopLevelLockTip.h"
#include "game/view/GameViewMgr.h"
#include "ui/buttons/UIButton.h"

REGISTER_COMPONENT(LevelButton);

namespace {

// Indices into `sprState`, whose entry 0 is the locked badge.
constexpr int kOpenBadge = 1;
constexpr int kPassedBadge = 2;

}  // namespace

void LevelButton::Start() {
  UpdateText();
  node()->Get<UIButton>()->onClick.AddListener(this, [this] { OnClick(); });
}

void LevelButton::SetID(int value) {
  ID = value;
  CheckState();
  UpdateText();
}

void LevelButton::UpdateText() {
  txtName->text = std::to_string(ID);
  node()->name = "Level" + txtName->text;
}

void LevelButton::CheckState() {
  const bool isUnlocked = DataManager::GetLevelUnlocked(ID);
  txtName->SetActive(isUnlocked);
  imgState->SetActive(isUnlocked);
  m_LockObj->SetActive(!isUnlocked);
  // The badge is hidden by now, so its old sprite may stay.
  if (!isUnlocked) return;
  // `at` throws if the scene lists fewer than three badges.
  imgState->sprite = sprState.at(DataManager::GetLevelPassed(ID) ? kPassedBadge : kOpenBadge);
  imgState->SetNativeSize();
}

void LevelButton::OnClick() {
  // The lock is read again at the tap, so the answer does not depend on how the button was last
  // drawn.
  if (DataManager::GetLevelUnlocked(ID)) {
    GameViewMgr::Instance()->StartLevel(ID);
  } else {
    PopLevelLockTip::Setup();
  }
}
