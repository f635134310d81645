#include "engine/window/RunInWindow.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include "engine/draw/Screenshot.h"
#include "engine/host/Application.h"
#include "engine/window/WindowHost.h"
#include "engine/window/WindowPicture.h"
#include "engine/window/events/Accelerometer.h"
#include "engine/window/events/KeyboardEvents.h"
#include "engine/window/events/PointerEvents.h"
#include "engine/window/phone/ControlStrip.h"

namespace {

using Clock = std::chrono::steady_clock;

// A signal does not always wake SDL, so even a minimised game looks up now and then.
constexpr int kMinimisedWaitMilliseconds = 250;

Bitmap AppIcon() {
  constexpr Vec2 kSize(128);
  const DrawItem icon{.shape = PictureShape{Sprite::Load("app_icon"), {Vec2(0), kSize}}};
  return Screenshot::Render({kSize, Color().WithAlpha(0), {icon}});
}

// All of the first frame that needs no window.
void PrepareFirstFrame(Engine& engine, StandInPhone& phone) {
  phone.Step(0);
  engine.Step(0);
  ControlStrip::Draw(phone.Status());  // Loads its fonts and pictures.
}

class FrameLoop {
 public:
  FrameLoop(Engine& engine, const SdlWindow& window, StandInPhone& phone,
            const StripTip::Wording& tips)
      : engine_(engine), phone_(phone), picture_(window, tips), pointer_(window, phone) {}

  int Run() {
    picture_.Show(engine_.Draw(), phone_);
    while (!Application::QuitRequest()) {
      if (minimised_) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      if (minimised_) continue;
      StepFrame();
      WaitForNextFrame();
    }
    return *Application::QuitRequest();
  }

 private:
  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
    pointer_.Handle(event);
    HandleKeyboardEvent(event, phone_);
  }

  void OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return SetMinimised(false);
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        return picture_.Invalidate();
    }
  }

  void SetMinimised(bool minimised) {
    minimised_ = minimised;
    if (minimised) phone_.LetGo();
    engine_.SetPaused(minimised);
    picture_.Invalidate();
  }

  void StepFrame() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame_, now);
    if (const auto reading = accelerometer_.Read()) phone_.SetSensorReading(*reading);
    phone_.Step(elapsed.count());
    engine_.Step(elapsed.count());
    picture_.Show(engine_.Draw(), phone_);
    // Both do nothing when the wish is unchanged.
    Application::RunSettings().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  // By the clock rather than by the display: some levels move a fixed step in each frame, and a
  // frame that is not painted has no display to wait for. A late frame is not made up for.
  void WaitForNextFrame() {
    const int wish = Application::RunSettings().targetFrameRate;
    const int rate = wish > 0 ? wish : Application::Settings().targetFrameRate;
    const auto period = Clock::duration(std::chrono::seconds(1)) / rate;
    nextFrame_ = std::max(nextFrame_ + period, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
  }

  Engine& engine_;
  StandInPhone& phone_;
  WindowPicture picture_;
  PointerEvents pointer_;
  Accelerometer accelerometer_;
  bool minimised_ = false;
  Clock::time_point lastFrame_ = Clock::now(), nextFrame_ = lastFrame_;
};

}  // namespace

int RunInWindow(HostSettings settings, const std::function<void(Engine&)>& boot,
                const StripTip::Wording& tips) {
  SdlWindow window(settings.screenSize);
  StandInPhone phone;
  WindowHost host(std::move(settings), window, phone);
  Engine engine(host);
  // The game starts while the renderer opens. Until both are done, SDL belongs to this
  // thread and the engine to the other.
  auto icon = std::async(std::launch::async, [&] {
    boot(engine);
    PrepareFirstFrame(engine, phone);
    return AppIcon();
  });
  window.OpenRenderer();
  window.Show(icon.get());
  return FrameLoop(engine, window, phone, tips).Run();
}
