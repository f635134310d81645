#include <algorithm>

#include "core/toolbox/Helper.h"
#include "engine/controls/PointerRelay.h"
#include "levels/common/mechanisms/words/WordLevel.h"

// Noughts and crosses, two O's short of a row. The spare one is in the question.
class Level_88 : public WordLevel {
  static constexpr float kMarkScale = 3.3f;  // From the question's letters to the board's.

  std::vector<Ref<Button>> btNodes;  // The free cells.
  std::vector<Ref<Node>> imgONodes, imgXNodes;
  Ref<QuestionWord> theOtext;
  int indexOtext = -1;  // The cell that the question's O lies in.
  bool isCanDrag = true;
  bool playerTurn = true;

  void SetNode(int index) {
    if (index == indexOtext || !playerTurn) return;
    imgONodes[index]->SetActive(true);
    playerTurn = false;
    isCanDrag ? WrongAnswer() : RightAnswer();
  }

  void EndDrag() {
    if (!isCanDrag) return;
    const auto cell = DroppedOn(theOtext, btNodes);
    if (!cell) return theOtext->GoHome();
    indexOtext = *cell;
    theOtext->SetPosition(btNodes[*cell]->Position());
    SetPlaced(true);
  }

  // The opponent takes the other cell, and the game begins again.
  void WrongAnswer() override {
    const auto free = std::ranges::find_if(imgONodes, [](auto& o) { return !o->ActiveSelf(); });
    imgXNodes[free == imgONodes.end() ? 0 : free - imgONodes.begin()]->SetActive(true);
    WordLevel::WrongAnswer();
    StartRoutine(Helper::StartAction([this] { ClearBoard(); }, 1));
  }

  void ClearBoard() {
    theOtext->GoHome();
    SetPlaced(false);
    playerTurn = true;
    indexOtext = -1;
    for (const auto& mark : imgONodes) mark->SetActive(false);
    for (const auto& mark : imgXNodes) mark->SetActive(false);
  }

  void SetPlaced(bool placed) {
    isCanDrag = !placed;
    theOtext->node()->Get<PointerRelay>()->SetEnabled(!placed);
    theOtext->node()->Get<HitArea>()->raycastTarget = !placed;
    tween::Kill(theOtext);
    tween::Scale(theOtext, placed ? kMarkScale : 1, 0.15f);
  }

  SCENE_FIELDS(btNodes, imgONodes, imgXNodes, theOtext);
  SCENE_METHODS(SetNode, EndDrag);
};
REGISTER_COMPONENT(Level_88);
