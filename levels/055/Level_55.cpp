#include "core/events/EventDispatcherExtension.h"
#include "engine/scene/Scene.h"
#include "levels/common/Level.h"

// The chest opens to the key of the game view's counter: the level's own key lies right over it.
class Level_55 : public BaseLevel {
  static constexpr float kReach = 0.25f;

  Ref<Button> theBox;
  Ref<Node> EndKeyMove;  // The keyhole.
  Ref<Node> Key;
  Sprite boxClose, boxOpen;
  Vec2 remeberFristPosKey{0};  // Over the counter, in the world.

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({theBox});
    remeberFristPosKey = Scene::FindWithTag("ImageKeyHintTop")->Position();
    Key->SetPosition(remeberFristPosKey);
    Key->SetActive(true);
    SetPicture(theBox, boxClose);
    for (const EventID leaving : {EventID::GO_SETTING, EventID::GO_SELECT_LEVEL}) {
      EventDispatcherExtension::RegisterListener(this, leaving, [this] { deleteKeyAction(); });
    }
  }

  void deleteKeyAction() {
    Key->SetPosition(remeberFristPosKey);
    Key->SetActive(false);
  }

  void EndDrag(Node* key) {
    if (Distance(key, EndKeyMove) > kReach) return WrongAnswer();
    Key->SetActive(false);
    SetPicture(theBox, boxOpen);
    RightAnswer();
  }

  SCENE_FIELDS(theBox, EndKeyMove, Key, boxClose, boxOpen);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_55);
