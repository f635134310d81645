#include "levels/common/mechanisms/answers/TypedNumberLevel.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// Hens sit on their eggs: each is pinched until she stands up, and shows the four under her.
class Level_236 : public TypedNumberLevel {
 public:
  Level_236() : TypedNumberLevel(12) {}

 private:
  static constexpr size_t kEggsEach = 4;

  Ref<Node> SitScale, SitScale2;  // The hens.
  Ref<ZoomObject> zoomObject, zoomObject2;
  std::vector<Ref<Node>> lsObj;  // The eggs under SitScale2, then those under SitScale.
  float maxCanoScale = 1;
  Event<> onStood, onStood2;  // SitScale, or SitScale2, has stood up.

  void Start() override {
    TypedNumberLevel::Start();
    StartRoutine(WhenGrown(SitScale2, maxCanoScale, [this] {
      zoomObject2->isCanZoom = false;
      ShowEggs(0);
      onStood2.Invoke();
    }));
    StartRoutine(WhenGrown(SitScale, maxCanoScale, [this] {
      zoomObject->isCanZoom = false;
      ShowEggs(kEggsEach);
      onStood.Invoke();
    }));
  }

  void OnDisable() override { StopAllRoutines(); }

  void ShowEggs(size_t first) {
    for (size_t i = first; i < first + kEggsEach; ++i) lsObj[i]->SetActive(true);
  }

  // While a hen still sits, a count is only a guess.
  bool IsReady() const override { return !zoomObject->isCanZoom && !zoomObject2->isCanZoom; }

  SCENE_FIELDS(SitScale, SitScale2, zoomObject, zoomObject2, lsObj, maxCanoScale, onStood,
               onStood2);
};
REGISTER_COMPONENT(Level_236);
