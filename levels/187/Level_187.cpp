#include <fmt/format.h>

#include "engine/base/Time.h"
#include "levels/common/Level.h"

// A robot flashes a sequence of lamps once, at the start; the player presses it back. One lamp
// comes twice in a row, which looks like a single long flash, but the dots on its belly give it
// away: one fills for each lamp of the show. Then the belly counts the lamps pressed back.
class Level_187 : public BaseLevel {
  static constexpr float kFlash = 0.8f;  // Seconds for each lamp of the show.

  Ref<Image> imgLight;             // The robot's chest.
  std::vector<Sprite> arrSPLight;  // The chest with one lamp lit: red, green, blue, yellow.
  Sprite defaultLight;             // All lamps off.
  Ref<Text> turnTxt;               // The counter on its belly, once the show is over.
  std::vector<Ref<Image>> dots;    // One a lamp of the show, on the belly while it plays.
  Sprite dotLit;
  std::vector<Ref<Node>> GoTxt;  // "Go" on each button, once the show is over.
  std::vector<int> oderTab;      // The sequence, lamps 1 to 4.
  bool isStart = false;          // The show is over and presses count.
  bool isEnd = false;            // The sequence has been pressed back.
  float timeLight = kFlash;      // So that the first lamp lights at once.
  size_t indexLight = 0;         // Lamps shown so far.
  size_t currentIndexTab = 0;    // Lamps pressed back so far.
  Tween bounce_;
  Node* bounced_ = nullptr;  // The button that bounces.

  void Start() override {
    BaseLevel::Start();
    turnTxt->text = "";
  }

  void Update() override {
    if (isStart || (timeLight += Time::Delta()) < kFlash) return;
    timeLight = 0;
    if (indexLight < oderTab.size()) {
      Show(arrSPLight.at(oderTab[indexLight] - 1));
      SetPicture(dots.at(indexLight++), dotLit);
      return;
    }
    Show(defaultLight);
    for (const auto& dot : dots) dot->node()->SetActive(false);
    turnTxt->text = fmt::format("0/{}", oderTab.size());
    isStart = true;
    ShowGo(true);
  }

 public:
  void OnPointDown(int indexHold) {
    if (!isStart || isEnd) return;
    ShowGo(false);
    if (indexHold != oderTab[currentIndexTab]) return Miss();
    Show(arrSPLight.at(indexHold - 1));
    turnTxt->text = fmt::format("{}/{}", currentIndexTab + 1, oderTab.size());
    if (++currentIndexTab < oderTab.size()) return;
    isEnd = true;
    RightAnswer();
  }

  // The button's bounce, for a press that counts. A bounce cut short by the next press puts its
  // button back to its size.
  void OnPointerDownScale(Node* button) {
    if (!isStart || isEnd) return;
    bounce_.Kill();
    if (bounced_) bounced_->SetLocalScale(1);
    bounced_ = button;
    button->SetLocalScale(1);
    bounce_ = tween::Scale(button, 1.1f, 0.3f).SetLoops(2, LoopType::Yoyo);
  }

 private:
  // Back to the first lamp; the show is not given again.
  void Miss() {
    WrongAnswer();
    currentIndexTab = 0;
    Show(defaultLight);
    turnTxt->text = fmt::format("0/{}", oderTab.size());
    ShowGo(true);
  }

  void Show(const Sprite& chest) {
    imgLight->sprite = chest;
    imgLight->SetNativeSize();
  }

  void ShowGo(bool shown) {
    for (const auto& go : GoTxt) go->SetActive(shown);
  }

  SCENE_FIELDS(imgLight, arrSPLight, defaultLight, turnTxt, dots, dotLit, GoTxt, oderTab);
  SCENE_METHODS(OnPointDown, OnPointerDownScale);
};
REGISTER_COMPONENT(Level_187);
