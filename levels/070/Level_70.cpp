/*
 * Counts the weapons that hit the monster and wins at the third. EndDrag reads a weapon's number
 * from its node name, Throw judges the drop and shows the damage, and RightAnswer plays the kill
 * before Die hands the win to BaseLevel.
 */
#include <charconv>

#include "core/toolbox/Helper.h"
#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/drags/DecoyLevel.h"

// The moon, the star and the lightning are the weapons. Each is named after its number.
class Level_70 : public DecoyLevel {
  static constexpr Color kLostLife{0, 0, 0, 0.3f};

  Ref<Button> theMonster;
  std::vector<Ref<Button>> theWrongs;  // The first is what the weapons must hit.
  std::vector<Ref<Node>> theWeapons;   // As they stick in the monster.
  std::vector<Ref<Image>> lives;       // A heart goes with each hit.
  Ref<Image> imgLight;
  Sprite monster_Normal, monster_Hurt, monster_Die;
  Ref<Animator> animKill;
  int countWeapon = 0;
  bool isEnd = false;

  void Start() override {
    BaseLevel::Start();
    SetPicture(theMonster, monster_Normal);
    WrongOnTap({theMonster});
    WrongOnTap(theWrongs);
  }

  void RightAnswer() override {
    // Set at once, because the win itself comes 0.75 seconds later and EndDrag must ignore drops
    // until then.
    isEnd = true;
    imgLight->SetActive(true);
    animKill->PlayDefault();
    StartRoutine(Helper::StartAction([this] { Die(); }, 0.75f));
  }

  void Die() {
    SetPicture(theMonster, monster_Die);
    BaseLevel::RightAnswer();
  }

  void BeginDrag(Node* tran) { BeginDragWrong(tran); }

  void EndDrag(Node* tran) {
    if (isEnd) return;
    const char* end = tran->name.data() + tran->name.size();
    int number = 0;
    // The whole name must be a number: "2" is thrown, while "2a" stops at the letter and is
    // ignored.
    if (std::from_chars(tran->name.data(), end, number).ptr == end) Throw(tran, number);
    if (countWeapon > 2) RightAnswer();
  }

  void Throw(Node* weapon, int number) {
    if (Distance(weapon, theWrongs.at(0)) > 0.6f) {
      WrongAnswer();
      weapon->SetLocalPosition(localPositionWrong);
      return;
    }
    weapon->SetActive(false);
    theWeapons.at(number)->SetActive(true);
    // The old count picks the heart: the third hit tints lives[2] and leaves countWeapon at 3,
    // which EndDrag takes as the win.
    tween::Tint(lives.at(countWeapon++), kLostLife, 0.3f);
    SetPicture(theMonster, monster_Hurt);
    tween::PunchRotation(theMonster, 6, 0.3f);
  }

  SCENE_FIELDS(theMonster, theWrongs, theWeapons, lives, imgLight, monster_Normal, monster_Hurt,
               monster_Die, animKill);
  SCENE_METHODS(BeginDrag, EndDrag);
};
REGISTER_COMPONENT(Level_70);
