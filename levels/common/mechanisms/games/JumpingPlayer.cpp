/*
 * Runs a runner's jump, landing, crash and gifts, and reports the last two to its level through
 * the controller pointer, which the level sets in Start.
 */
#include "levels/common/mechanisms/games/JumpingPlayer.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/level/WrongRightEffect.h"

void JumpingLevel::Start() {
  EndsOnWin<BaseLevel>::Start();
  player->controller = this;
}

void JumpingLevel::PlayerDie() {
  isPlayerDie = true;
  restatPanel->SetActive(true);
}

void JumpingPlayer::Update() {
  if (isDie) return;
  if (Input::KeyPressed(Key::Space)) Jump();
  Play();
}

void JumpingPlayer::Jump() {
  if (isJumping || isDie) return;
  OnJump();
  rb->AddForce({0, speedJump});
  isJumping = true;
}

void JumpingPlayer::OnCollisionEnter2D(Collider2D* other) {
  // Touching ground while not jumping is no landing, so onLand answers only a jump.
  if (other->node()->tag != "Ground" || !isJumping) return;
  isJumping = false;
  onLand.Invoke();
}

void JumpingPlayer::OnTriggerEnter2D(Collider2D* other) {
  if (isDie || !controller || controller->IsWon()) return;
  const std::string& tag = other->node()->tag;
  if (tag == "Objects") {
    // On the runner, where it crashed, however it was steered.
    WrongRightEffect::Instance()->NextAt(node()->Position());
    controller->WrongAnswer();
    // From here on Update, Jump and further triggers return at once, so a second obstacle adds no
    // other wrong answer.
    isDie = true;
    controller->PlayerDie();
    rb->gravityScale = 0;
    rb->isKinematic = true;
    rb->velocity = Vec2(0);
    onDie.Invoke();
  } else if (tag == "Finish") {
    other->node()->SetActive(false);
    controller->CheckDoneLevel();
  }
}
