/*
 * Meteors are launched from random spawn points, faster and faster, and the level ends when the
 * Earth is hit or a dragged node is dropped on it. BeginDrag stores the node, and EndDrag tests it
 * against the Earth and raises the shield. The loss comes the other way, as an event that the
 * Earth posts when a meteor touches it. Either outcome finishes in a delayed routine that calls
 * StopShower.
 */
#include "core/events/EventDispatcherExtension.h"
#include "core/toolbox/Helper.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/DragUI.h"
#include "levels/084/MeteoriteObj.h"
#include "levels/common/mechanisms/words/WordLevel.h"

// No dodging saves the Earth from the meteors, but the question's "protection" does.
class Level_84 : public WordLevel {
  static constexpr float kFirstDelay = 0.5f, kDelayStep = 0.05f, kLeastDelay = 0.05f;
  static constexpr float kReach = 0.2f;  // World units.
  static constexpr float kWinSeconds = 3, kLoseSeconds = 1;

  std::vector<Ref<PosSpawnMeteorite>> posSpawnMeteorites;
  Template meteoriteTemplate;
  Ref<Node> parentMeteorites, parrentHit, shieldObj, panelRestartLevel, handObj, protectedsTxt;
  Ref<Collider2D> earthObj;
  Event<> onShower;  // The meteors begin to fly.

  Ref<Node> currentTransform;  // What is being dragged.
  IdlePool poolMeteorite;
  bool isSpawnMeteorites = false;
  bool isStartedGame = false;

  void Start() override {
    WordLevel::Start();
    EventDispatcherExtension::RegisterListener(this, EventID::METEORITE_COLLISION_EARTH,
                                               [this] { Lose(); });
    shieldObj->SetActive(false);
    earthObj->SetEnabled(true);
  }

  void StartControllerEarth() {
    handObj->SetActive(false);
    OnClickStart();
  }

  void OnClickStart() {
    if (isStartedGame) return;
    isSpawnMeteorites = true;
    onShower.Invoke();
    StartRoutine(SpawnMeteorite());
  }

  Routine SpawnMeteorite() {
    isStartedGame = true;
    // The first meteor flies at once. The delay shrinks before it is waited for, so the first gap
    // is 0.45 seconds, the next 0.4, and from the ninth on it stays at 0.05.
    for (float delay = kFirstDelay; isSpawnMeteorites;) {
      MeteoriteObj* meteor = GetMeteorite();
      // Activating the copy also claims it, because the pool hands out any copy that is hidden.
      meteor->SetActive(true);
      const auto& from = posSpawnMeteorites[Random::Range(0, int(posSpawnMeteorites.size()))];
      meteor->SetMove(from->typePosSpawn, from->Position(), parrentHit);
      delay = std::max(delay - kDelayStep, kLeastDelay);
      co_await Seconds(delay);
    }
  }

  MeteoriteObj* GetMeteorite() {
    return poolMeteorite.Take(meteoriteTemplate, parentMeteorites)->Get<MeteoriteObj>();
  }

  void BeginDrag(Node* tran) { currentTransform = tran; }

  void EndDrag(Node*) {
    // An Earth that has been hit is past saving.
    if (!earthObj->IsActiveAndEnabled() || Distance(earthObj, currentTransform) > kReach) return;
    // With its collider off the Earth takes no more hits, so Lose cannot follow Win, and a second
    // drop fails the test above.
    earthObj->SetEnabled(false);
    shieldObj->SetActive(true);
    currentTransform->SetParent(earthObj->node());
    currentTransform->Get<DragUI>()->SetActiveDrag(false);
    OnClickStart();  // So that the shield is seen at work.
    Win();
  }

  void Win() {
    StartRoutine(Helper::StartAction(
        [this] {
          RightAnswer();
          StopShower();
        },
        kWinSeconds));
  }

  void Lose() {
    WrongAnswer();
    // This routine belongs to the level, so it outlives the Earth, which hides itself right after
    // posting its event.
    StartRoutine(Helper::StartAction(
        [this] {
          StopShower();
          panelRestartLevel->SetActive(true);
        },
        kLoseSeconds));
  }

  void StopShower() {
    isSpawnMeteorites = false;
    StopAllRoutines();
  }

  void RestartHanle() { ResetLevel(); }

  SCENE_FIELDS(posSpawnMeteorites, meteoriteTemplate, parentMeteorites, parrentHit, shieldObj,
               panelRestartLevel, handObj, protectedsTxt, earthObj, onShower);
  SCENE_METHODS(StartControllerEarth, OnClickStart, BeginDrag, EndDrag, RestartHanle);
};
REGISTER_COMPONENT(Level_84);
