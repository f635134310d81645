#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/taps/VideoLevel.h"

// Padlocks that open, as this game's keys do, for a video watched to its end.
class Level_121 : public VideoLevel {
  Ref<Button> btnVideo;
  Ref<Image> iconChest, iconChest2;
  Sprite iconOpenChest, iconOpenChest2;
  Ref<Node> watchVideo_1, watchVideo_2;

 public:
  void ShowVideo() {
    WatchVideo([this] { Open(iconChest, iconOpenChest, watchVideo_1); });
  }
  void ShowVideo2() {
    WatchVideo([this] { Open(iconChest2, iconOpenChest2, watchVideo_2); });
  }
  void ActionNotLoad2() { ActionNotLoad(); }
  void ActionSkip2() { ActionSkip(); }

 private:
  // The chest springs open with its clip "open".
  void Open(Image* chest, const Sprite& opened, Node* padlock) {
    btnVideo->node()->SetActive(false);
    chest->sprite = opened;
    chest->node()->Get<Animator>()->Play("open");
    After(1, [this] { RightAnswer(); });
    padlock->SetActive(false);
  }

  SCENE_FIELDS(btnVideo, iconChest, iconChest2, iconOpenChest, iconOpenChest2, watchVideo_1,
               watchVideo_2);
  SCENE_METHODS(ShowVideo, ShowVideo2, ActionNotLoad2, ActionSkip2);
};
REGISTER_COMPONENT(Level_121);
