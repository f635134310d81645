#include <algorithm>

#include "core/toolbox/Helper.h"
#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"

// A memory game that forgives no mistake. The cards can be paired before they are turned over.
class Level_65 : public BaseLevel {
  static constexpr int kPairs = 8;
  static constexpr int kNoCard = -1;
  static constexpr float kHalfTurnSeconds = 0.08f;
  static constexpr float kMismatchSeconds = 0.2f;

  Sprite iconUpsideDown;
  std::vector<Ref<Image>> cardsImg;
  Ref<Node> tabToPlayObj;
  Ref<Button> tabToPlayBtn;
  Color pickedTint;  // Tells a picked card from one that merely lies face up.

  int currentIDCardChoice = kNoCard;         // The pair of the card that waits for its partner.
  std::vector<Sprite> rememeberSptCardsImg;  // The faces.
  std::vector<int> idCardMatch;              // The cards picked in this deal.
  int numMatch = 0;

  void Start() override {
    BaseLevel::Start();
    for (const auto& card : cardsImg) rememeberSptCardsImg.push_back(card->sprite);
  }

  void Startlevel() {
    tabToPlayObj->SetActive(false);
    tabToPlayBtn->SetActive(false);
    for (const auto& card : cardsImg) Turn(card, iconUpsideDown);
  }

  // `data` is the card's pair and its index, as in "3.12".
  void OnClickCard(std::string data) {
    const int pair = std::stoi(data);
    const int index = std::stoi(data.substr(data.find('.') + 1));
    if (std::ranges::count(idCardMatch, index)) return;
    idCardMatch.push_back(index);
    cardsImg[index]->color = pickedTint;
    const Tween turn = Turn(cardsImg[index], rememeberSptCardsImg[index]);

    if (currentIDCardChoice == kNoCard) {
      currentIDCardChoice = pair;
    } else if (pair == currentIDCardChoice) {
      Match();
    } else {
      turn.Then(
          [this] { StartRoutine(Helper::StartAction([this] { Lose(); }, kMismatchSeconds)); });
    }
  }

  void Match() {
    currentIDCardChoice = kNoCard;
    WrongRightEffect::Instance()->Right();
    if (++numMatch == kPairs) RightAnswer();
  }

  void Lose() {
    WrongAnswer();
    ResetLevel();
  }

  // Deals again in place and face down, unlike the restart of the same name in BaseLevel.
  void ResetLevel() {
    currentIDCardChoice = kNoCard;
    numMatch = 0;
    idCardMatch.clear();
    for (const auto& card : cardsImg) {
      card->sprite = iconUpsideDown;
      card->color = Color();
      StopTurning(card);
    }
    StopAllRoutines();
  }

  static void StopTurning(Image* card) {
    tween::Kill(card);
    card->SetLocalScale(1);
  }

  static Tween Turn(Image* card, Sprite side) {
    StopTurning(card);
    return tween::Sequence(card)
        .Append(tween::ScaleX(card, 0.1f, kHalfTurnSeconds))
        .Append(tween::ScaleX(card, 1, kHalfTurnSeconds))
        .AppendCallback([card, side] { card->sprite = side; })
        .Unscaled();
  }

  SCENE_FIELDS(iconUpsideDown, cardsImg, tabToPlayObj, tabToPlayBtn, pickedTint);
  SCENE_METHODS(Startlevel, OnClickCard);
};
REGISTER_COMPONENT(Level_65);
