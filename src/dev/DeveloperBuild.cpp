// What only a developer build has in its scene.

#include "core/log/BuildSetting.h"
#include "dev/FPS.h"
#include "dev/log/LogViewer.h"
#include "engine/host/StartHook.h"
#include "engine/scene/Node.h"

namespace {

void AddDeveloperNodes() {
  if (!W_SDK::Tools::IsDev()) return;
  Node::Create("[LogViewer]")->Add<LogViewer>();
  Node::Create("[FPS]")->Add<FPS>();
}

// Before the scene, so that the viewer hears the game start.
START_HOOK(BeforeSceneLoad, AddDeveloperNodes);

}  // namespace
