#include "game/view/GameView01.h"

#include <malloc.h>

#include "config/GameDataMgr.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/resources/Picture.h"
#include "engine/templates/SpritesShown.h"
#include "engine/templates/Template.h"
#include "engine/widgets/walk/DrawScene.h"
#include "game/ads/AdMgr.h"
#include "game/data/DataManager.h"
#include "game/data/StringHelper.h"
#include "game/hints/MoreHintPanel.h"
#include "game/hints/SkipBox.h"
#include "game/level/WrongRightEffect.h"
#include "game/rating/ViewFactory.h"
#include "game/rewards/LevelRewards.h"
#include "game/rewards/completion/CongratulationPanel.h"
#include "game/rewards/lucky/RewardLuckyBox.h"
#include "game/settings/PopPause.h"
#include "game/start/GameMgr.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(GameView01);

namespace {

constexpr float kLevelScale = 0.9f;
constexpr float kHandSeconds = 2;
constexpr int kFirstLevelWithAdverts = 4;

const LevelCfg& Levels() { return *GameMgr::Instance()->dataContains->dataLevels; }
int LevelCount() { return Levels().datas->size(); }

std::string TemplateNameOf(int id) {
  const LevelCfgItem* row = Levels().GetLevel(id);
  if (!row) throw std::runtime_error(fmt::format("the level table has no row {}", id));
  return row->NAME_LEVEL;
}

std::string LevelPathAfter(int id) {
  return "Levels/" + TemplateNameOf(id < LevelCount() ? id + 1 : 1);
}

// Parses the scene of the level that Next will start and the pictures that it shows, while the
// player reads the popup, so that Next then costs only building the scene and drawing them.
Template ReadAheadLevelAfter(int id) {
  const Template next = Template::Load(LevelPathAfter(id));
  std::vector<const Picture*> pictures;
  for (const Sprite& sprite : SpritesShown(next)) pictures.push_back(sprite.Data());
  Picture::ParseAhead(std::move(pictures));
  return next;
}

// Parses the scenes of the popups that a win opens, as the level starts, so that the frame of the
// win only builds them. None of their components runs before the win.
void ReadAheadPopupsOfWin() {
  CongratulationPanel::ReadAhead();
  RewardLuckyBox::ReadAhead();
}

}  // namespace

void GameView01::Awake() {
  using EventDispatcherExtension::RegisterListener;
  RegisterListener(this, EventID::START_LEVEL,
                   [] { StringHelper::LogInColor("OnHandleStartLevel", ColorString::yellow); });
  RegisterListener(this, EventID::COMPLETE_LEVEL, [this] { OnHandleCompleteLevel(); });
  RegisterListener(this, EventID::HINT_CHANGE, [this] { ShowKeyCount(); });
}

void GameView01::OnEnable() { ShowKeyCount(); }

void GameView01::StartLevel(int _level, bool isShowAd) {
  Time::SetScale(1);
  if (DataManager::GetLevelUnlocked(_level)) {
    nowLevel = _level;
    const int id = _level <= LevelCount() ? _level : 1;
    DataManager::SetCurrentLevel(id);
    RemoveLevel();
    const std::string name = TemplateNameOf(id);
    Debug::Info("nameLevel {}", name);
    pendingLevel_ = After(0, [this, id, name] { CreateLevel(id, name); });
  }
  if (_level >= kFirstLevelWithAdverts && isShowAd) GameMgr::Instance()->ShowInterstitial();
  AdMgr::Instance()->ShowBanner();
}

// Also forgets a level that is about to be built, so that two starts in a frame make one level.
void GameView01::RemoveLevel() {
  pendingLevel_.Dispose();
  drawingAhead_.Dispose();
  nextLevel_ = {};
  if (currentLevel) currentLevel->node()->Destroy();
  CongratulationPanel::DropAhead();
  DropLevelRewardsAhead();
  DisableHand();
}

void GameView01::CreateLevel(int id, const std::string& name) {
  // The level before, gone at the end of the last frame, left blocks of many sizes free in the
  // heap, which would otherwise keep their pages and grow a little with every level. Giving them
  // back costs the start about half a millisecond; later, it cost frames of the level.
  malloc_trim(0);
  SetActive(true);
  const Template scene = Template::Load("Levels/" + name);
  currentLevel = scene.Instantiate(m_LevelParent)->Get<BaseLevel>();
  currentLevel->ID = id;
  currentLevel->SetLocalScale(kLevelScale);
  // The card stays in the middle of the screen, but the title belongs to the top bar.
  if (currentLevel->txtName) currentLevel->txtName->SetPosition(titleSlot->Position());
  m_UIObj->SetActive(true);
  rewardLuckyGame->InitState();
  ReadAheadPopupsOfWin();
  // After the first frame, which has enough to rasterise of its own.
  drawingAhead_ = After(0, [this, scene] {
    if (!currentLevel) return;
    DrawAheadPictures(*currentLevel->node(), SpritesHeld(scene));
    DrawAheadHidden(*currentLevel->node());
    if (!isViewDrawnAhead_) DrawViewAhead();
  });
}

// What the game view shows in many levels, once: the marks of an answer, the hand of a hint, and
// the gift's. Drawing them ahead at every level would lay out the gift's texts again each time.
void GameView01::DrawViewAhead() {
  isViewDrawnAhead_ = true;
  WrongRightEffect::Instance()->DrawAhead();
  DrawAheadHidden(*hand);
  DrawAheadHidden(*rewardLuckyGame->node());
}

void GameView01::NextLevel() {
  const int next = DataManager::CurrentLevel() + 1;
  if (next > LevelCount()) {
    StringHelper::LogInColor("Out of max level ! Please Update !!!", ColorString::red);
    StartLevel(1, true);
    return;
  }
  if (next >= DataManager::GetHighestLevelUnlocked()) DataManager::SetLevelUnlocked(next);
  StartLevel(next, true);
  CheckShowRate(next);
}

void GameView01::CloseGame() {
  RemoveLevel();
  m_UIObj->SetActive(false);
  SetActive(false);
  AdMgr::Instance()->HideBanner();
}

void GameView01::Btn_Hint() { UseHint(kHintPrice, ReasonUseHint::Suggest); }
void GameView01::Btn_Skip() { SkipBox::Setup(); }
void GameView01::Btn_Reset() { StartLevel(nowLevel, false); }
void GameView01::Btn_Pause() { PopPause::Open(); }

void GameView01::UseHint(int value, ReasonUseHint _reasonUseHint) {
  if (_reasonUseHint == ReasonUseHint::SkipLevel) {
    DataManager::AddHint(-value);
    NextLevel();
  } else if (!currentLevel) {
    return;  // The frame between two levels.
  } else if (DataManager::IsLevelBuyHint(currentLevel->ID)) {
    currentLevel->UseHint();
  } else if (DataManager::Hint() >= value) {
    BuyHint(value);
  } else {
    MoreHintPanel::Setup([this, value, level = currentLevel] {
      if (level) BuyHint(value);  // If the level has gone meanwhile, the player keeps the key.
    });
  }
}

// The save at the end of this frame takes the spent key and the paid flag together.
void GameView01::BuyHint(int price) {
  DataManager::SetLevelBuyHint(currentLevel->ID);
  DataManager::AddHint(-price);
  currentLevel->UseHint();
}

void GameView01::ShowKeyCount() { m_HitText->text = std::to_string(DataManager::Hint()); }

void GameView01::OnHandleCompleteLevel() {
  StringHelper::LogInColor("OnHandleCompleteLevel", ColorString::yellow);
  CongratulationPanel::Setup(Localization::Get(currentLevel->KeyTips()));
  DisableHand();
  // In the frames that follow, since the win's own frame opens the popup. A win that came without
  // a right answer, which reads the next level ahead, reads it a frame before it is drawn ahead:
  // each takes a millisecond or more.
  drawingAhead_ = After(0, [this] {
    if (nextLevel_) return DrawAheadFirstFrame();
    ReadAheadNextLevel([this] { drawingAhead_ = After(0, [this] { DrawAheadFirstFrame(); }); });
  });
}

// A level is the scene of its folder, which is most of it, and a small scene that builds on that
// and names its script: each is read in a frame of its own, since it may take a millisecond.
void GameView01::ReadAheadNextLevel(std::function<void()> then) {
  const int after = DataManager::CurrentLevel();
  Template::Load(LevelPathAfter(after) + "/scene");
  readingAhead_ = After(0, [this, after, then = std::move(then)] {
    nextLevel_ = ReadAheadLevelAfter(after);
    if (then) then();
  });
}

// Has the workers rasterise the pictures and texts of the next level's first frame at the sizes it
// will draw them, from a copy of its scene that never wakes, so that Next only composes them. What
// the level's scripts change as it starts is drawn then, as it would be without this. The copy is
// listed a frame after it is built, since either may take a millisecond or more.
void GameView01::DrawAheadFirstFrame() {
  auto copy = std::make_shared<SceneCopy>(std::exchange(nextLevel_, {}).BuildAsleep());
  drawingAhead_ =
      After(0, [this, copy] { DrawAheadAsleep(copy->Root(), *m_LevelParent, Vec2(kLevelScale)); });
}

void GameView01::ShowHand(const SceneObject* rectTransform) { PointAt(rectTransform->Position()); }

// On the counter's lower rim, under its number: the fingertip touches the counter, so that the
// hand plainly points at it rather than at the question below, and the number stays readable.
void GameView01::SuggestHint() {
  constexpr float kRimShare = 0.3f;  // Of the counter's height, up from its foot.
  const Node* counter = m_HitText->node()->Parent();
  const Rect rect = counter->OwnRect();
  const float foot = counter->LocalToWorld().Point(rect.min).y;
  const float top = counter->LocalToWorld().Point(rect.max).y;
  PointAt({m_HitText->Position().x, foot + (top - foot) * kRimShare});
}

void GameView01::PointAt(Vec2 world) {
  hand->SetActive(true);
  hand->SetPosition(world);
  _disposeHand = After(kHandSeconds, [this] { hand->SetActive(false); });
}

void GameView01::DisableHand() {
  hand->SetActive(false);
  _disposeHand.Dispose();
}

void GameView01::CheckShowRate(int levelPass) { ViewFactory::CheckShowRate(levelPass); }
void GameView01::Rate() { ViewFactory::Rate(); }

Rect GameView01::PlayArea() const {
  return {{BoundLeft->LocalPosition().x, BoundBottom->LocalPosition().y},
          {BoundRight->LocalPosition().x, BoundTop->LocalPosition().y}};
}
