/*
 * Zombies patrol while the boy works on a gate, and stateZombie decides what each frame does.
 * Patrol and Idle alternate until a zombie facing right sees him holding the gate, which leads
 * through LookPlayer and Attack to None, the loss. OpenRadio diverts them to WatchRadio, the one
 * state in which the gate can be opened fully. Update handles the zombies before the gate, so
 * being noticed halts the work in the same frame.
 */
#include "levels/099/Level_99.h"

#include <algorithm>

#include "core/toolbox/Helper.h"

REGISTER_COMPONENT(Level_99);

namespace {

constexpr float kCheckPointReach = 0.2f;  // World units from a checkpoint at which one is there.
constexpr float kAttackSeconds = 1.5f;    // Their attack plays this long before the loss shows.
constexpr float kGateSunkY = -286;        // The gate's local y, sunk below its window out of sight.
constexpr float kPlayerOutX = 500;  // The boy's local x on his way out: the middle of the gateway.

}  // namespace

void Level_99::Start() {
  BaseLevel::Start();
  Enter(StateZombie::Patrol, "run");
  panelRestartLevel->SetActive(false);
  tabTutObj->SetActive(true);
  Pose("sit");
}

void Level_99::Update() {
  if (isRight) return;
  if (!zombieEndState) StateZombieHandle();
  if (isOpenGate && stateZombie != StateZombie::LookPlayer && !IsCaught()) WorkOnGate();
}

void Level_99::RightAnswer() {
  BaseLevel::RightAnswer();
  isRight = true;
}

void Level_99::OpenGate() {
  isOpenGate = true;
  Pose("open");
  // Each press draws a new limit, but percentOpenGate is kept between presses. At 0.75, a press
  // that draws 0.72 brings the zombies at once unless they are at the radio.
  randomPercentGate = Random::Range(0.7f, 0.8f);
}

void Level_99::OnPointerUp() {
  isOpenGate = false;
  Pose("sit");
}

void Level_99::OpenRadio() {
  if (isClickedRadio || stateZombie == StateZombie::Attack) return;
  isClickedRadio = true;
  onRadioObj->SetActive(true);
  radioMusicObj->SetActive(true);
  ZombiePack::Face(zombies, false);
  Enter(StateZombie::WatchRadio, "run");
}

void Level_99::StateZombieHandle() {
  switch (stateZombie) {
    case StateZombie::Patrol:
      return Patrol();
    case StateZombie::Idle:
      return Idle();
    case StateZombie::LookPlayer:
      return Chase();
    case StateZombie::Attack:
      return Attack();
    case StateZombie::WatchRadio:
      return WatchRadio();
    case StateZombie::None:
      return;
  }
}

void Level_99::Patrol() {
  const Node* checkPoint = checkPointZombie[currentCheckPointZombie];
  for (const auto& zombie : zombies) {
    ZombiePack::Step(zombie, checkPoint, speedPatrolZombie);
    const bool right = zombie->Position().x <= checkPoint->Position().x;
    ZombiePack::Face(zombie, right);
    // Until he first works on the gate, the hint follows the patrol: shown while they walk left,
    // when FindPlayer cannot see him.
    if (!isTuted) tabTutObj->SetActive(!right);
    if (Distance(zombie, checkPoint) <= kCheckPointReach) {
      timerIdle = 0;
      randomTimeIdle = Random::Range(minRandomTimeIdle, maxRandomTimeIdle);
      return Enter(StateZombie::Idle, "idle");
    }
  }
  FindPlayer();
}

void Level_99::Idle() {
  FindPlayer();
  timerIdle += Time::Delta();
  if (timerIdle < randomTimeIdle) return;
  // With three checkpoints the index runs 0, 1, 2 and back to 0. The list must not be empty, as
  // its size is the divisor.
  currentCheckPointZombie = (currentCheckPointZombie + 1) % checkPointZombie.size();
  Enter(StateZombie::Patrol, "run");
}

void Level_99::FindPlayer() {
  if (isOpenGate && std::ranges::any_of(zombies, ZombiePack::FacesRight)) {
    Enter(StateZombie::LookPlayer, "run");
  }
}

void Level_99::Chase() {
  if (!ZombiePack::Approach(zombies, posPlayer, speedMoveToPlayerZombie / 2)) return;
  timerAttack = 0;
  // Pose does nothing once the state is Attack, so the boy's clip has to be played before Enter.
  Pose("get_hit");
  Enter(StateZombie::Attack, "attack");
}

void Level_99::Attack() {
  timerAttack += Time::Delta();
  if (timerAttack < kAttackSeconds) return;
  // None keeps the loss from being announced again, and IsCaught still covers it, so the gate
  // stays out of reach.
  stateZombie = StateZombie::None;
  WrongAnswer();
  panelRestartLevel->SetActive(true);
}

void Level_99::WatchRadio() {
  if (!ZombiePack::Approach(zombies, posRadio, speedMoveToRadioZombie)) return;
  // This ends the state handling but leaves stateZombie at WatchRadio, which WorkOnGate needs to
  // see for the win.
  zombieEndState = true;
  ZombiePack::Play(zombies, "attack");
}

void Level_99::Enter(StateZombie state, const std::string& clip) {
  stateZombie = state;
  ZombiePack::Play(zombies, clip);
}

bool Level_99::IsCaught() const {
  return stateZombie == StateZombie::Attack || stateZombie == StateZombie::None;
}

void Level_99::WorkOnGate() {
  percentOpenGate += speedOpenGate * Time::Delta();
  isTuted = true;
  tabTutObj->SetActive(false);
  progessBar->SetActive(true);
  valueBar->fillAmount = percentOpenGate;
  valueBarTxt->text = fmt::format("{} %", Helper::DecimalRounding(percentOpenGate * 100, 2));

  if (stateZombie == StateZombie::WatchRadio) {
    if (percentOpenGate >= 1) PlayerOpenedGate();
  } else if (percentOpenGate >= randomPercentGate) {
    ZombiePack::Face(zombies, true);
    Enter(StateZombie::LookPlayer, "run");
  }
}

void Level_99::PlayerOpenedGate() {
  // Set before the tweens start, so that Update does no more gate work and Pose cannot interrupt
  // the run, though RightAnswer comes only when he is out.
  isRight = true;
  progessBar->SetActive(false);
  lockObj->SetActive(false);
  tween::MoveLocalY(gateObj, kGateSunkY, 0.5f).Then([this] {
    player->Play("run2");
    tween::MoveLocalX(player, kPlayerOutX, 0.5f).Then([this] { RightAnswer(); });
  });
}

// Once he is out or caught, a finger on the gate no longer changes what he does.
void Level_99::Pose(const std::string& clip) {
  if (!isRight && !IsCaught()) player->Play(clip);
}
