#pragma once

#include <string>

#include "dev/log/LogHistory.h"
#include "engine/widgets/Text.h"

// The frame of a test scene. The tests mostly answer in the log, so it shows the latest lines.
class TestPanel : public Component {
 public:
  // Shows the scene "TestPanels/" + `name` in place of any other. Each is built only once.
  static void Open(const std::string& name);

 private:
  void Update() override;
  void Close() { SetActive(false); }

  Ref<Text> latestLines;
  LogHistory history_;

  SCENE_FIELDS(latestLines);
  SCENE_METHODS(Close);
};
