/*
 * Registers the component and, when it wakes, offers it as the instance that Instance() looks up.
 */
#include "game/view/GameViewMgr.h"

#include "engine/scene/FirstInstance.h"

REGISTER_COMPONENT(GameViewMgr);

GameViewMgr* GameViewMgr::Instance() { return FirstInstance<GameViewMgr>::Get(); }

void GameViewMgr::Awake() { FirstInstance<GameViewMgr>::Offer(this); }
