#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Text.h"

namespace device {

// A card of the phone's own, over all of the game, which cannot be touched meanwhile.
class DeviceDialog : public Component {
 public:
  enum class Choice { Main, Other, Link };

  // Builds the scene "Device/" + `scene`. An empty text takes no room.
  static DeviceDialog* Open(const std::string& scene, const std::string& heading,
                            const std::string& body);
  // Any choice but a link closes the dialog.
  void AddChoice(Choice kind, const std::string& label, std::function<void()> action);
  void Close();

 private:
  void LateUpdate() override;

  Ref<Node> card;
  Ref<Text> title, message;
  OptionalRef<Node> spinner;
  Template mainChoice, otherChoice, linkChoice;

  SCENE_FIELDS(card, title, message, spinner, mainChoice, otherChoice, linkChoice);
};

}  // namespace device
