#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Magpies keep shiny things: the pirate's key lies under the one on its nest until it flies off.
class Level_130 : public BaseLevel {
  Ref<Node> key, checkOpenChest;
  Ref<Image> chestImg;
  Sprite openChestSprt;
  bool isComplete = false;
  bool isFoundKey = false;  // The magpie has flown and left the key in sight.

 public:
  // The magpie's tap.
  void OnFoundKey() {
    isFoundKey = true;
    key->node()->SetAsLastSibling();
  }

  // Each drag step of the key; the key stays draggable after the chest opens.
  void DragKey() {
    if (!isFoundKey) return;
    if (!Arrives(isComplete, Distance(key, checkOpenChest) < 0.2f)) return;
    chestImg->sprite = openChestSprt;
    RightAnswer();
  }

 private:
  SCENE_FIELDS(key, checkOpenChest, chestImg, openChestSprt);
  SCENE_METHODS(OnFoundKey, DragKey);
};
REGISTER_COMPONENT(Level_130);
