#include "dev/FPS.h"

#include <utility>

#include "core/log/BuildSetting.h"
#include "dev/gui/GuiSurface.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"

REGISTER_COMPONENT(FPS);

namespace {

constexpr float kSmoothing = .1f;
constexpr float kWidth = 200, kHeight = 40;

}  // namespace

FPS* FPS::Instance() { return RunState<Ref<FPS>>(); }

std::string FPS::Reading() const {
  return fmt::format("FPS: {:.2f} ({:04.1f} ms)", fps, deltaTime * 1000);
}

void FPS::Start() {
  RunState<Ref<FPS>>() = this;
  IsVisible = W_SDK::Tools::IsDev();
  tStyle = {.fontSize = 26, .textColor = fpsTextColor};
}

void FPS::Update() {
  if (!IsVisible) return;
  Measure();
  GuiSurface::ShowOverlay([this] { OnGUI(); });
}

void FPS::Measure() {
  const double now = Time::RealtimeSinceStartup();
  if (std::exchange(firstTime, false)) {
    lastUpdate = now;
    return;
  }
  ++frames;
  if (now - lastUpdate > updateInterval && frames > requiredFrames) {
    fps = frames / (now - lastUpdate);
    lastUpdate = now;
    frames = 0;
  }
  deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;
}

void FPS::OnGUI() const {
  GUI::Label({offsetX, Application::ScreenSize().y - kHeight, kWidth, kHeight}, Reading(), tStyle);
}
