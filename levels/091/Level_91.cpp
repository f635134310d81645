#include "levels/common/Level.h"
#include "levels/common/mechanisms/answers/Stepper.h"

// Kittens hide behind the big cats. Until a cat has been moved, the right count is only a guess.
class Level_91 : public BaseLevel {
  static constexpr float kSeatY = 120;  // Of a cat that sits on the sofa.

  int numCats = 0;
  std::vector<Ref<Node>> catChilds;  // The cats that can be dragged.
  Ref<Button> preBtn, nextBtn, clearBtn, okBtn;
  Ref<Text> numberTxt;
  Stepper numberResult;
  std::vector<Vec2> remeberCatChildPos;  // Where each cat began, in the world.

  void Start() override {
    BaseLevel::Start();
    for (const auto& cat : catChilds) remeberCatChildPos.push_back(cat->Position());
    for (const auto& button : {preBtn, nextBtn, clearBtn, okBtn}) {
      button->onClick.RemoveAllListeners();
    }
    numberResult.Bind(this, preBtn, nextBtn, numberTxt);
    clearBtn->onClick.AddListener(this, [this] { numberResult.SetValue(0); });
    okBtn->onClick.AddListener(this, [this] { CheckAnswer(); });
  }

  // A cat that is let go in the air drops onto the sofa.
  void EndDrag(Node* cat) {
    if (cat->LocalPosition().y > kSeatY) tween::MoveLocalY(cat, kSeatY, 0.2f);
  }

  bool HasAnyCatMoved() const {
    for (size_t i = 0; i < catChilds.size(); ++i) {
      if (glm::distance(catChilds[i]->Position(), remeberCatChildPos[i]) > 1e-5f) return true;
    }
    return false;
  }

  void CheckAnswer() {
    HasAnyCatMoved() && numberResult.Value() == numCats ? RightAnswer() : WrongAnswer();
  }

  SCENE_FIELDS(numCats, catChilds, preBtn, nextBtn, clearBtn, okBtn, numberTxt);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_91);
