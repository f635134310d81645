/*
 * Answers the game's questions from the current host's settings, and keeps its wishes and its exit
 * request in the run's state, where a host can read them.
 */
#include "engine/host/Application.h"

#include "engine/base/RunState.h"
#include "engine/host/ScreenSize.h"

namespace Application {
namespace {

struct Exit {
  std::optional<int> code;
};

}  // namespace

Settings& RunSettings() { return RunState<Settings>(); }
const std::string& PersistentDataPath() { return Host::Current().settings.dataDir; }
RuntimePlatform Platform() { return Host::Current().settings.platform; }
SystemLanguage Language() { return Host::Current().settings.language; }
Vec2 ScreenSize() { return Host::Current().settings.screenSize; }
Rect SafeArea() { return SafeAreaOf(ScreenSize()); }

void Quit(int exitCode) {
  // The first code stands until CancelQuit clears it; a code of 0 counts as a request too.
  if (!QuitRequest()) RunState<Exit>().code = exitCode;
}

std::optional<int> QuitRequest() { return RunState<Exit>().code; }
void CancelQuit() { RunState<Exit>().code.reset(); }

}  // namespace Application
