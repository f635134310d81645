/*
 * Counts taps on the cloud and updates its sprite; the second tap brings on the rain and the
 * mushrooms. IsAllInView reads the same count, so it holds from that tap on.
 */
#include "levels/common/mechanisms/answers/StepperLevel.h"

// Poke the cloud until it rains, and three more mushrooms come up.
class Level_30 : public StepperLevel {
 public:
  Level_30() : StepperLevel(4) {}

 private:
  static constexpr int countNeedTap = 2;

  Ref<Button> cloud;
  std::vector<Sprite> sprCloud;  // By the number of taps.
  Ref<Image> imgThemeRain;
  std::vector<Ref<Node>> mushroom;
  int countTap = 0;

  void Start() override {
    StepperLevel::Start();
    imgThemeRain->SetActive(false);
    ShowCloud();
  }

  bool IsAllInView() const override { return countTap >= countNeedTap; }

  void OnClickCloud() {
    ++countTap;
    ShowCloud();
    if (!IsAllInView()) return;
    imgThemeRain->SetActive(true);
    for (const auto& sprout : mushroom) sprout->SetActive(true);
  }

  // Keeps to the last sprite once the taps outrun the list, which must not be empty. An int and a
  // size_t give min no common type, hence the explicit one.
  void ShowCloud() { SetPicture(cloud, sprCloud[std::min<size_t>(countTap, sprCloud.size() - 1)]); }

  SCENE_FIELDS(cloud, sprCloud, imgThemeRain, mushroom);
  SCENE_METHODS(OnClickCloud);
};
REGISTER_COMPONENT(Level_30);
