#pragma once

#include "device/Device.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "tests/support/EngineTest.h"

// An offline engine on the stand-in phone, with the game's resources but none of the game running.
class PhoneTest : public EngineTest {
 protected:
  PhoneTest() { UseGameResources(); }
  void SetUp() override { RestartPhone(); }

  void RestartPhone() {
    Restart();
    device::Install();
  }

  // The newest label that reads `words`, or null.
  static Text* Label(const std::string& words) {
    Text* found = nullptr;
    for (Node* node : Scene::ActiveNodes()) {
      if (Text* label = node->Get<Text>(); label && label->text == words) found = label;
    }
    return found;
  }

  // With a finger, through the hit test.
  void TapLabel(const std::string& words) {
    Step();
    const Text* label = Label(words);
    ASSERT_TRUE(label) << "nothing reads " << words;
    InputFeed::FingerDown(0, LocalToScreen(label).origin);
    InputFeed::FingerUp(0);
    Step(3);
  }
};
