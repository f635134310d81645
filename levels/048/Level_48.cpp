#include <array>

#include "engine/controls/PointerRelay.h"
#include "game/view/GameViewMgr.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// A third lit bulb blows the fuse. With one bulb dragged off the card, two are all there is.
class Level_48 : public BaseLevel {
  static constexpr int kBulbs = 3;
  static constexpr float kBlackoutSeconds = 1.8f;

  struct Circuit {
    Button* theSwitch;
    Image* bulb;
    bool& isOn;
  };

  Ref<Button> theSwitch_1, theSwitch_2, theSwitch_3;
  Ref<Image> imgLight_1, imgLight_2, imgLight_3;
  std::vector<Sprite> sprLight, sprSwitch;  // Off, then on.
  Ref<Image> fuseFace;
  std::vector<Sprite> sprFuseFace;  // By the number of lit bulbs.
  Ref<Node> blackout;
  int totalLight = kBulbs;  // Bulbs on the card.
  int countLight = 0;       // Those that are lit.
  bool isOn_1 = false, isOn_2 = false, isOn_3 = false;

  std::array<Circuit, kBulbs> Circuits() {
    return {{{theSwitch_1, imgLight_1, isOn_1},
             {theSwitch_2, imgLight_2, isOn_2},
             {theSwitch_3, imgLight_3, isOn_3}}};
  }

  void Start() override {
    BaseLevel::Start();
    for (int i = 0; i < kBulbs; ++i) {
      Circuits()[i].theSwitch->onClick.AddListener(this, [this, i] {
        if (!Circuits()[i].isOn) OnClickSwitch(i + 1);
      });
    }
  }

  void OnClickSwitch(int number) {
    const Circuit circuit = Circuits().at(number - 1);
    if (!circuit.bulb->ActiveInHierarchy()) return;
    Switch(circuit, true);
    if (countLight >= kBulbs) {
      BlowFuse();
    } else {
      CheckAnswer();
    }
  }

  void Switch(const Circuit& circuit, bool on) {
    circuit.isOn = on;
    circuit.bulb->sprite = sprLight[on];
    circuit.bulb->node()->Find("glow")->SetActive(on);
    SetPicture(circuit.theSwitch, sprSwitch[on]);
    SetDraggable(circuit, !on);
    countLight += on ? 1 : -1;
    fuseFace->sprite = sprFuseFace[countLight];
  }

  static void SetDraggable(const Circuit& circuit, bool draggable) {
    circuit.bulb->node()->Get<PointerRelay>()->SetEnabled(draggable);
  }

  // The restart is immediate, so the game view shows the blackout, over the fresh level.
  void BlowFuse() {
    blackout->SetParent(GameViewMgr::View()->node());
    blackout->SetActive(true);
    blackout->Destroy(kBlackoutSeconds);
    ResetLevel();
  }

  void OnEndDrag(Node* bulb) {
    if (CrossesPlayArea(bulb)) TakeAway(bulb);
    for (const Circuit& circuit : Circuits()) SetDraggable(circuit, totalLight == kBulbs);
  }

  void TakeAway(Node* bulb) {
    // A lit bulb that is taken away must not stand in for a dark one that stays.
    for (const Circuit& circuit : Circuits()) {
      if (circuit.bulb->node() == bulb && circuit.isOn) Switch(circuit, false);
    }
    bulb->SetActive(false);
    totalLight = kBulbs - 1;
    CheckAnswer();
  }

  void CheckAnswer() {
    if (totalLight == countLight) RightAnswer();
  }

  SCENE_FIELDS(theSwitch_1, theSwitch_2, theSwitch_3, imgLight_1, imgLight_2, imgLight_3, sprLight,
               sprSwitch, fuseFace, sprFuseFace, blackout);
  SCENE_METHODS(OnEndDrag, CheckAnswer);
};
REGISTER_COMPONENT(Level_48);
