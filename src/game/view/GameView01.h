#pragma once

#include <functional>

#include "engine/templates/Template.h"
#include "game/level/BaseLevel.h"
#include "game/rewards/lucky/RewardLuckyGame.h"

enum class ReasonUseHint { Suggest, SkipLevel };

// The screen around a level: it builds and replaces the level, and is where keys are spent.
class GameView01 : public Component {
 public:
  static constexpr int kHintPrice = 1;
  static constexpr int kSkipPrice = 2;

  void Awake() override;
  void OnEnable() override;

  // If the level is unlocked, removes the running one now and builds this one in the next frame.
  void StartLevel(int _level, bool isShowAd);
  // Unlocks and starts the following level; after the last comes the first.
  void NextLevel();
  void CloseGame();

  void Btn_Hint();
  void Btn_Skip();
  void Btn_Reset();
  void Btn_Pause();
  // Pays `value` keys for the hint, once for each level, or for a skip.
  void UseHint(int value, ReasonUseHint _reasonUseHint);

  // Points at the target for two seconds.
  void ShowHand(const SceneObject* rectTransform);
  // Points at the count of keys, which pays for a hint.
  void SuggestHint();
  void DisableHand();

  // In quiet frames before the win: reads the scene of the level that Next will start and has its
  // pictures parsed, so that no frame of the win does. Then calls `then`, if any.
  void ReadAheadNextLevel(std::function<void()> then = {});

  void CheckShowRate(int levelPass);
  void Rate();

  // The card, in the units of a level.
  Rect PlayArea() const;

  Ref<Node> BoundTop, BoundBottom, BoundLeft, BoundRight;  // On the edges of the card.
  Ref<BaseLevel> currentLevel;

 private:
  void RemoveLevel();
  void CreateLevel(int id, const std::string& name);
  // Puts the hand's fingertip there for two seconds.
  void PointAt(Vec2 world);
  void BuyHint(int price);
  void ShowKeyCount();
  void OnHandleCompleteLevel();
  void DrawAheadFirstFrame();
  void DrawViewAhead();

  Ref<Node> m_LevelParent, m_UIObj, hand;
  Ref<Node> titleSlot;  // In the top bar, which keeps to the top of a tall screen.
  Ref<Text> m_HitText;  // The number of keys.
  Ref<RewardLuckyGame> rewardLuckyGame;
  int nowLevel = 0;
  Subscription _disposeHand;
  Subscription pendingLevel_;
  Subscription drawingAhead_;  // Of the pictures that a level shows later, or of the next level.
  Subscription readingAhead_;  // Of the next level, the frame after its folder's scene.
  bool isViewDrawnAhead_ = false;
  Template nextLevel_;  // Read ahead of the win, until its first frame is drawn ahead.

  SCENE_FIELDS(m_LevelParent, m_UIObj, m_HitText, hand, BoundTop, BoundBottom, BoundLeft,
               BoundRight, rewardLuckyGame, titleSlot);
  SCENE_METHODS(Btn_Hint, Btn_Skip, Btn_Reset, Btn_Pause);
};
