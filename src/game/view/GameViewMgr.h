#pragma once

#include "game/view/GameView01.h"

// The way to the one game view, which is hidden until a level starts.
class GameViewMgr : public Component {
 public:
  static GameViewMgr* Instance();
  static GameView01* View() { return &*Instance()->m_GameObj01; }

  void Awake() override;
  void Start() override { CloseGameView(); }

  void StartLevel(int _level) { m_GameObj01->StartLevel(_level, true); }
  void CloseGameView() { m_GameObj01->CloseGame(); }

  Ref<GameView01> m_GameObj01;

  SCENE_FIELDS(m_GameObj01);
};
