#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "levels/217/Level_217_Ground.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The puppy looks out of one hole after another. Once the holes have been dragged onto each other
// until one is left, it has nowhere else to go, and a tap catches it.
class Level_217 : public TicksAt<EndsOnWin<BaseLevel>> {
  static constexpr float kPause = 0.55f;  // From one look-out reaching the top to the next.
  static constexpr float kRise = 0.3f;    // Up out of the hole, and as long back down.
  static constexpr float kDown = -200;    // The puppy's height in the hole, out of sight.
  static constexpr float kMergeReach = 0.2f;

  std::vector<Ref<Level_217_Ground>> grounds;
  Ref<Node> dogBtn;
  Ref<Image> iconDog;
  Sprite dogDieSpr;

  std::vector<Level_217_Ground*> m_grounds;  // The holes still open, shuffled.
  size_t currentIDGround = 0;
  bool isCanAppear = true;
  float timer = kPause;  // So that the puppy looks out at once.

  void Start() override {
    EndsOnWin::Start();
    OpenHoles();
    currentIDGround = 0;
  }

  void Update() override {
    if (isEnd || !isCanAppear) return;
    timer += Time::Delta();
    if (timer >= kPause) Appear();
  }

  void Appear() {
    if (currentIDGround >= m_grounds.size()) {
      currentIDGround = 0;
      Shuffle(m_grounds);
    }
    Level_217_Ground* ground = m_grounds[currentIDGround++];
    isCanAppear = false;
    dogBtn->SetParent(ground->contentDog);
    const float x = ground->contentDog->rect.anchoredPosition.x;
    dogBtn->rect.anchoredPosition = {x, kDown};
    tween::MoveAnchored(dogBtn, {x, 0}, kRise).Then([this, x] {
      tween::MoveAnchored(dogBtn, {x, kDown}, kRise);
      isCanAppear = true;
      timer = 0;
    });
  }

  // The dropped hole joins the first open hole of `grounds` within reach, if there is one.
  void DraGround(int idGround) {
    Level_217_Ground* dropped = grounds[idGround];
    for (Level_217_Ground* other : grounds) {
      if (other == dropped || !other->IsOpen() || !dropped->IsOpen()) continue;
      if (!Within(dropped, other, kMergeReach)) continue;
      dropped->MergeInto(other);
      other->Scale();
      OpenHoles();
      currentIDGround = 0;
      return;
    }
  }

  void OpenHoles() {
    m_grounds.clear();
    for (Level_217_Ground* ground : grounds) {
      if (ground->IsOpen()) m_grounds.push_back(ground);
    }
    Shuffle(m_grounds);
  }

  static void Shuffle(std::vector<Level_217_Ground*>& holes) {
    for (int i = static_cast<int>(holes.size()) - 1; i > 0; --i) {
      std::swap(holes[i], holes[Random::Range(0, i + 1)]);
    }
  }

  // Caught, the puppy stays out and grins; further taps are ignored.
  void CheckAnswer() {
    if (isEnd) return;
    if (m_grounds.size() > 1) return WrongAnswer();
    // Out first, so that the tick shows above the grin rather than where the puppy was rising.
    tween::Kill(dogBtn);
    dogBtn->rect.anchoredPosition.y = 0;
    iconDog->sprite = dogDieSpr;
    RightAnswer();
  }

  SCENE_FIELDS(grounds, dogBtn, iconDog, dogDieSpr);
  SCENE_METHODS(DraGround, CheckAnswer);
};
REGISTER_COMPONENT(Level_217);
