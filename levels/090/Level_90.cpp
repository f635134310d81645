/*
 * Each object's button takes one tap, which draws its ring and adds to the count, and the fourth
 * find wins.
 */
#include "levels/common/Level.h"
#include "levels/common/mechanisms/taps/Ring.h"

// Four things from dry land hide in a reef.
class Level_90 : public BaseLevel {
  static constexpr int kObjectsToFind = 4;

  std::vector<Ref<Button>> objectChoice;
  std::vector<Ref<Image>> HintImg;  // The ring of each object, in the same order.
  int numObjectFound = 0;

  void Start() override {
    BaseLevel::Start();
    for (size_t i = 0; i < objectChoice.size(); ++i) {
      objectChoice[i]->onClick.RemoveAllListeners();
      objectChoice[i]->interactable = true;
      objectChoice[i]->onClick.AddListener(this, [this, i] {
        // Switching the button off first keeps one object from being counted twice.
        objectChoice[i]->interactable = false;
        CheckAnswer(i);
      });
    }
    for (const auto& ring : HintImg) ring->fillAmount = 0;
  }

  void CheckAnswer(size_t index) {
    ++numObjectFound;
    DrawRing(HintImg[index]);
    if (numObjectFound >= kObjectsToFind) RightAnswer();
  }

  void UseHint() override {
    NoteHintUsed();
    // The hint draws the rings but leaves the count alone, so the objects must still be tapped.
    for (const auto& ring : HintImg) DrawRing(ring);
  }

  SCENE_FIELDS(objectChoice, HintImg);
};
REGISTER_COMPONENT(Level_90);
