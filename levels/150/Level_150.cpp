#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

class Level_150;

// One tile of the frozen pond. It may be reached from the tiles of `idConnect`; thin ice has none.
class Level_150_Cell : public Component {
 public:
  void Init(Level_150* level, int index);
  void ActiveCell(bool activeNow);
  void ShowHintNumber(int number);

  std::vector<int> idConnect;
  int ID = 0;
  bool isChosse = false;  // On the path.

 private:
  void JoinPath();

  Image* iconCell = nullptr;
  Button* btnCell = nullptr;
  Level_150* controller = nullptr;  // Its level, which outlives it.
  Text* textNumHint = nullptr;

  SCENE_FIELDS(idConnect);
};
REGISTER_COMPONENT(Level_150_Cell);

// The penguin crosses the pond tile by tile; the straight way crosses thin ice.
class Level_150 : public EndsOnWin<BaseLevel> {
 public:
  void CheckAnswer() {
    if (currentIDCell == int(cells.size()) - 1) RightAnswer();
  }
  // A tile on thin ice or out of reach: the pond starts again, unless it has been crossed.
  void WrongAnswer() override {
    EndsOnWin::WrongAnswer();
    RestartSoon();
  }

  // The safe tiles are numbered in the scene; no popup opens.
  void UseHint() override { StartRoutine(ShowWay()); }

  bool IsLocked() const { return isHinting || isEnd; }
  // The penguin hops onto a tile just put on the path; tapped ahead, it goes on from where it is.
  void StepTo(const Node* cell) {
    tween::Kill(penguin);
    tween::Move(penguin, cell->Position() + standing, kHopSeconds);
    penguinAnim->Play("hop");
  }
  void HideTutorial() { tabTut->SetActive(false); }

  int currentIDCell = 0;

 private:
  static constexpr float kStepSeconds = 0.3f;  // Between one number of the hint and the next.
  static constexpr float kHopSeconds = 0.3f;   // The penguin's hop onto a tile.

  void Start() override {
    EndsOnWin::Start();
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Init(this, int(i));
    currentIDCell = 0;
    standing = penguin->Position() - cells[0]->Position();
  }

  Routine ShowWay() {
    isHinting = true;
    int number = 0;
    for (const int id : idAnswers) {
      if (cells[id]->isChosse) continue;
      cells[id]->ShowHintNumber(++number);
      co_await Seconds(kStepSeconds);
    }
    isHinting = false;
  }

  std::vector<Ref<Level_150_Cell>> cells;  // The last is the fish's.
  std::vector<int> idAnswers;              // The safe way, in order.
  Ref<Node> tabTut;
  Ref<Node> penguin;
  Ref<Animator> penguinAnim;
  Vec2 standing{0};  // From the middle of the tile that it stands on, in the world.
  bool isHinting = false;

  SCENE_FIELDS(cells, idAnswers, tabTut, penguin, penguinAnim);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_150);

namespace {

constexpr Color kGold = Color::FromBytes(255, 224, 0);
constexpr Color kHintGreen = Color::FromBytes(130, 255, 90);

}  // namespace

void Level_150_Cell::Init(Level_150* level, int index) {
  controller = level;
  ID = index;
  iconCell = node()->Get<Image>();
  btnCell = node()->Get<Button>();
  textNumHint = node()->Children()[0]->Get<Text>();  // Its first child.
  textNumHint->node()->SetActive(false);
  const bool isFirst = index == 0;
  btnCell->onClick.AddListener(this, [this, isFirst] { ActiveCell(isFirst); });
}

void Level_150_Cell::ActiveCell(bool activeNow) {
  if (isChosse || controller->IsLocked()) return;
  controller->HideTutorial();
  if (activeNow) return JoinPath();
  if (std::ranges::find(idConnect, controller->currentIDCell) == idConnect.end()) {
    return controller->WrongAnswer();
  }
  JoinPath();
  controller->StepTo(node());
  controller->currentIDCell = ID;
  controller->CheckAnswer();
}

void Level_150_Cell::JoinPath() {
  isChosse = true;
  iconCell->color = kGold;
}

void Level_150_Cell::ShowHintNumber(int number) {
  iconCell->color = kHintGreen;
  textNumHint->text = std::to_string(number);
  textNumHint->node()->SetActive(true);
}
