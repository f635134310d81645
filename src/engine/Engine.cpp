/*
 * Carries one run of the game from start to shutdown. The constructor claims the single engine
 * slot and resets run state, Boot loads the first scene, Step advances a frame, and the destructor
 * takes things down in order. Components are reached through Broadcast, which calls one of their
 * callbacks on those that are running. The order of calls within Step and the destructor is part
 * of the behaviour that scripts see.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/RunState.h"
#include "engine/base/Time.h"
#include "engine/controls/PointerDispatch.h"
#include "engine/draw/raster/RasterAhead.h"
#include "engine/host/StartHook.h"
#include "engine/input/InputFeed.h"
#include "engine/motion/Scheduler.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneGraph.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/walk/DrawScene.h"

namespace {

// Set for as long as an Engine exists; IsRunning and Host::Current both rest on it.
Host* currentHost = nullptr;

void Broadcast(void (Component::*step)()) {
  SceneGraph::Current().ForEachRunning([step](Component& component) { (component.*step)(); });
}

}  // namespace

Host& Host::Current() {
  if (!currentHost) throw std::logic_error("the engine is not running");
  return *currentHost;
}

bool Engine::IsRunning() { return currentHost != nullptr; }

Engine::Engine(Host& host) {
  // Tested before the clearing below, so a failed second start leaves the running game's state
  // intact.
  if (currentHost) throw std::logic_error("the engine is running already");
  run_state::Clear();
  // Set before the start hooks run, so that they can call Host::Current.
  currentHost = &host;
  Random::Seed(host.settings.seed);
  StartHook::Run(StartHook::When::EngineStart);
}

Engine::~Engine() {
  SetPaused(true);
  Broadcast(&Component::OnApplicationQuit);
  SceneGraph::Current().Clear();
  Scheduler::Clear();
  // Follows the quit callbacks and the scene's teardown, so preferences set during either are
  // saved.
  PlayerPrefs::Flush();
  // The worker draws pictures and texts from run states of their own.
  RunState<RasterAhead>().Stop();
  run_state::Clear();
  // Reset last, because the teardown above may still ask for the host.
  currentHost = nullptr;
}

void Engine::Boot(std::string_view firstScene) {
  StartHook::Run(StartHook::When::BeforeSceneLoad);
  const Template scene = Template::Load(firstScene);
  if (!scene) throw SceneError(fmt::format("the scene '{}' is missing", firstScene));
  scene.Instantiate();
  StartHook::Run(StartHook::When::AfterSceneLoad);
}

void Engine::Step(double realDelta) {
  SceneGraph& scene = SceneGraph::Current();
  Time::Advance(realDelta);
  InputFeed::BeginFrame();
  StepPhysics();
  PointerDispatch::Step();
  Broadcast(&Component::Update);
  Scheduler::Step();
  tween::Step();
  Broadcast(&Component::LateUpdate);
  scene.StartPending();
  // Comes after StartPending so that the layout covers what starting components have just changed.
  Layout::Step();
  Scheduler::StepEndOfFrame();
  // Nodes destroyed during the frame live until here, which lets a component destroy its own node
  // and still finish its method.
  scene.FreeDoomed();
  Audio::Step();
  PlayerPrefs::EndFrame();
}

void Engine::StepPhysics() {
  // Covers game time in whole fixed steps and carries the rest over. With a fixed step of 0.02, a
  // debt of 0.01 and a delta of 0.035, two steps run, 0.005 remains and Interpolate gets 0.25. A
  // short frame may run no step at all.
  for (physicsDebt_ += Time::Delta(); physicsDebt_ >= Time::kFixedDelta;
       physicsDebt_ -= Time::kFixedDelta) {
    Broadcast(&Component::FixedUpdate);
    Physics2D::Step();
  }
  Physics2D::Interpolate(physicsDebt_ / Time::kFixedDelta);
}

DrawList Engine::Draw() const { return DrawScene(); }

void Engine::SetPaused(bool paused) {
  // Repeating the present state does nothing, so components hear of each change once.
  if (std::exchange(paused_, paused) == paused) return;
  Audio::SetPaused(paused);
  SceneGraph::Current().ForEachRunning(
      [paused](Component& component) { component.OnApplicationPause(paused); });
  // Comes after the callbacks, so what components store on pausing is saved as well.
  if (paused) PlayerPrefs::Flush();
}
