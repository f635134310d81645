#include "dev/DevelopeManager.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "core/log/BuildSetting.h"
#include "dev/gui/GuiSurface.h"
#include "dev/log/LogViewer.h"
#include "dev/panel/DevGUIRenderer.h"
#include "engine/host/StartHook.h"
#include "engine/input/Input.h"

namespace Wendrel::Develope {
namespace {

START_HOOK(AfterSceneLoad, DevelopeManager::InitAuto);

constexpr int kCirclesToOpenLog = 5;
constexpr float kSlowestScale = .01f, kFastestScale = 100, kSlowMotionScale = .1f;

struct Statics {
  std::function<void(const std::string&)> onLogCallback;
  bool inited = false;
};

void MultiplyTimeScale(float factor) {
  Time::SetScale(std::clamp(Time::Scale() * factor, kSlowestScale, kFastestScale));
}

}  // namespace

std::function<void(const std::string&)>& DevelopeManager::OnLogCallback() {
  return RunState<Statics>().onLogCallback;
}

bool& DevelopeManager::Inited() { return RunState<Statics>().inited; }

void DevelopeManager::InitAuto() {
  Instance();
  Debug::Info("CREATE DEV INSTANCE");
}

void DevelopeManager::InitIfNeed() {
  if (std::exchange(Inited(), true)) return;
  Init();
  DevGUIRenderer::Init();
}

void DevelopeManager::Init() {
  logListener_.emplace(
      [this, mainThread = std::this_thread::get_id()](LogLevel level, const std::string& line) {
        if (std::this_thread::get_id() == mainThread) LogCallback(line, "", level);
      });
  LogViewer* viewer = LogViewer::Instance();
  if (viewer && W_SDK::Tools::IsDev()) viewer->numOfCircleToShow = kCirclesToOpenLog;
}

void DevelopeManager::LogCallback(const std::string& condition, const std::string&, LogLevel type) {
  if (type != LogLevel::Error || !OnLogCallback() || !W_SDK::Tools::IsDev()) return;
  OnLogCallback()("<color=red>" + condition + "</color>");
}

void DevelopeManager::EditorCheatUpdate() {
  if (Input::KeyPressed(Key::Escape)) Instance()->Toggle();
  if (Input::KeyPressed(Key::Period)) MultiplyTimeScale(2);
  if (Input::KeyPressed(Key::Comma)) MultiplyTimeScale(.5f);
  if (Input::KeyPressed(Key::Slash)) Time::SetScale(1);
  if (Input::KeyPressed(Key::M)) Time::SetScale(kSlowMotionScale);
}

void DevelopeManager::Toggle() {
  if (W_SDK::Tools::IsDev()) DevGUIRenderer::ToggleVisible(!DevGUIRenderer::IsOpen());
}

void DevelopeManager::Open() { DevGUIRenderer::ToggleVisible(true); }
void DevelopeManager::Close() { DevGUIRenderer::ToggleVisible(false); }

void DevelopeManager::Update() {
  InitIfNeed();
  EditorCheatUpdate();
  if (DevGUIRenderer::IsOpen()) {
    GuiSurface::ShowModal(GuiSurface::Modal::DeveloperPanel, DevGUIRenderer::OnGUI);
  }
}

}  // namespace Wendrel::Develope
