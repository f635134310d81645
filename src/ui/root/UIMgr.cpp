/*
 * Fits the root canvas and its camera to the shape of the screen, and keeps the results in one
 * shared state that the static getters read. Init drives this: it measures the screen, finds and
 * binds the camera, then calls ScreenAdapt, which needs both. At run time the toast is reached
 * through the instance that Awake records, and the curtain slides between two heights mirrored
 * about zero.
 */
#include "ui/root/UIMgr.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/log/Log.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(UIMgr);

namespace {

// A screen whose long side is at most this many times its short side is a pad's.
constexpr float kPadRatio = 1.7f;
// In world units: half the height of a pad's view, and half the width of a phone's.
constexpr float kPadHalfHeight = 5.6f;
constexpr float kPhoneHalfWidth = 3.2f;
// What FullScreenScale and FullScreenSize are measured against on a wide screen.
constexpr Vec2 kWideDesign{1136, 640};

struct Shared {
  Ref<UIMgr> instance;
  float screenAspect = 0;
  bool isPad = false;
  Vec3 fullScreenScale{0};
  Vec3 fullScreenSize{0};
};

Shared& State() { return RunState<Shared>(); }

// The curtain's y when it is up; down, it is as far below.
float CurtainUp() { return int(Application::ScreenSize().y) / 2 + 2; }

Tween SlideTo(Node* curtain, float y, float seconds) {
  return tween::MoveAnchored(curtain, {curtain->rect.anchoredPosition.x, y}, seconds);
}

void LogDeviceModel() {
  std::string model = Host::Current().settings.deviceModel;
  std::ranges::transform(model, model.begin(), [](unsigned char c) { return std::tolower(c); });
  Debug::Info("{}", model);
  if (model.starts_with("ipad")) Debug::Info("Screen adapt IPad");
}

}  // namespace

UIMgr* UIMgr::Instance() { return State().instance; }
float UIMgr::ScreenAspect() { return State().screenAspect; }
bool UIMgr::IsPad() { return State().isPad; }
Vec3 UIMgr::FullScreenScale() { return State().fullScreenScale; }
Vec3 UIMgr::FullScreenSize() { return State().fullScreenSize; }

void UIMgr::ShowMessageCenter(const std::string& message, float scale) {
  const UIMgr* root = Instance();
  if (message.empty() || !root || !root->uiFloatText) return;
  root->uiFloatText->Show(message);
  // Show has already sized the plate with the former scale; the toast's own Update sizes it again
  // with this one.
  root->uiFloatText->m_Text->SetLocalScale(scale);
}

void UIMgr::Awake() { State().instance = this; }

void UIMgr::Init() {
  m_ScreenSize = Application::ScreenSize();
  const Node* cameraNode = Scene::Find("UICamera");
  uiCamera_ = cameraNode ? cameraNode->Get<Camera>() : nullptr;
  if (!uiCamera_ || !mRootCanvas()) {
    throw std::logic_error("the UI root needs a Canvas, and a Camera on the node 'UICamera'");
  }
  mRootCanvas()->worldCamera = uiCamera_;
  ScreenAdapt();
  transitionImg->rect.anchoredPosition = {0, CurtainUp()};
}

void UIMgr::ScreenAdapt() {
  LogDeviceModel();
  const Vec2 screen = Application::ScreenSize();
  // Stored before AdaptCanvas, which reads it back through ScreenAspect.
  State().screenAspect = screen.x / screen.y;
  AdaptCanvas(screen);
  // Long side over short side gives the same answer in either orientation: 2048 by 1536 is 1.33, a
  // pad; 1920 by 1080 is 1.78, not one.
  State().isPad = std::max(screen.x, screen.y) / std::min(screen.x, screen.y) <= kPadRatio;
  SetCameraSize(uiCamera_, IsPad());
  Log::i(fmt::format("适配 is ipad {0}", IsPad()));
}

void UIMgr::AdaptCanvas(Vec2 screen) {
  Canvas* canvas = mRootCanvas();
  const Vec2 reference = canvas->referenceResolution;
  // A screen narrower than the reference is matched by width, at scale 1. Otherwise the wide
  // design is brought to the screen's height, and the scale is the screen's width over the
  // design's: 1704 by 640 pixels give 1704 / 1136 = 1.5.
  const bool isNarrower = reference.x / reference.y > ScreenAspect();
  const float scale = isNarrower ? 1 : screen.x / (screen.y / kWideDesign.y * kWideDesign.x);
  canvas->match = isNarrower ? CanvasMatch::Width : CanvasMatch::Height;
  State().fullScreenScale = {scale, scale, 1};
  State().fullScreenSize = {isNarrower ? reference : kWideDesign * scale, 0};
}

void UIMgr::SetCameraSize(Camera* camera, bool isPad) const {
  if (!camera) return;
  // The orthographic size is half the view's height, so a phone's fixed half width is multiplied
  // by height over width: 1000 by 2000 pixels give 3.2 * 2 = 6.4.
  camera->orthographicSize =
      isPad ? kPadHalfHeight : kPhoneHalfWidth * m_ScreenSize.y / m_ScreenSize.x;
}

void UIMgr::PlayTrans(std::function<void()> middle) {
  transitionImg->SetActive(true);
  const Tween slide = SlideTo(transitionImg, -CurtainUp(), time);
  // An empty std::function throws when called, so it is not attached.
  if (middle) slide.Then(std::move(middle));
}

void UIMgr::HideTrans() { SlideTo(transitionImg, CurtainUp(), time); }
