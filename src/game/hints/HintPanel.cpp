/*
 * Opens the popup, hands it the hint text and then looks up the running level's question among the
 * pictures. The text is filled in even when a picture hides it.
 */
#include "game/hints/HintPanel.h"

#include "game/view/GameViewMgr.h"
#include "ui/windows/PopMgr.h"

REGISTER_COMPONENT(HintPanel);

void HintPanel::Setup(const std::string& strHint) {
  if (auto* panel = PopMgr::Instance()->Open<HintPanel>()) panel->InitData(strHint);
}

void HintPanel::InitData(const std::string& _hintInfo) {
  hintInfo = _hintInfo;
  Refresh();
}

// The search runs on after a match, so of two entries for one question the last is shown.
bool HintPanel::SetHintImg(int idLevel) {
  bool found = false;
  for (const ImageHintQuestion& entry : imageHintQuestion) {
    if (entry.idLevel != idLevel) continue;
    imgHintInfo->sprite = entry.hintSpr;
    imgHintInfo->SetLocalScale(entry.scale);
    found = true;
  }
  return found;
}

void HintPanel::Refresh() {
  const BaseLevel* level = GameViewMgr::View()->currentLevel;
  // With no level running the text is shown.
  const bool isPicture = level && SetHintImg(level->IDQuestion);
  imgHintInfo->SetActive(isPicture);
  txtHintInfo->SetActive(!isPicture);
  txtHintInfo->text = hintInfo;
}
