#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Four shoppers look innocent; only the sniffer dog, held up to each in turn, finds the thief.
class Level_167 : public BaseLevel {
  static constexpr float kSniff = 0.2f;  // World units from the thief, while the dog is held.

  Ref<Button> man, keTrom, ongGia, baGia, duaTre;  // The policeman, the thief and three shoppers.
  Ref<Node> dogObj, posManRun;
  Sprite keTromRun, manRun;
  bool isEnd = false;  // The thief has bolted.
  bool isChoiceDog = false;

  void Start() override {
    BaseLevel::Start();
    man->onClick.AddListener(this, [this] { CheckAnswer(); });
    WrongOnTap({keTrom, ongGia, baGia, duaTre});
  }

  void Update() override {
    if (!isChoiceDog || !Arrives(isEnd, Within(keTrom, dogObj, kSniff))) return;
    dogObj->SetActive(false);
    SetPicture(keTrom, keTromRun);
    SetPicture(man, manRun);
    tween::Move(man, posManRun->Position(), 0.2f).Unscaled();
  }

  // Once he is caught, nobody in the street is wrong any more.
  void WrongAnswer() override {
    if (!IsSolved()) BaseLevel::WrongAnswer();
  }

  void CheckAnswer() {
    if (isEnd) return RightAnswer();
    WrongAnswer();
  }

 public:
  void ChoiceDog(bool held) { isChoiceDog = held; }

 private:
  SCENE_FIELDS(man, keTrom, ongGia, baGia, duaTre, dogObj, posManRun, keTromRun, manRun);
  SCENE_METHODS(ChoiceDog);
};
REGISTER_COMPONENT(Level_167);
