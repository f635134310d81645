/*
 * Moves and turns a pack of zombies a frame at a time, with no state kept here beyond what the
 * nodes hold.
 */
#include "levels/099/ZombiePack.h"

namespace ZombiePack {
namespace {

constexpr float kScale = 0.5f;
constexpr float kArmsLength = 0.3f;

}  // namespace

void Play(const Zombies& zombies, const std::string& clip) {
  for (const auto& zombie : zombies) zombie->Play(clip);
}

// The sign of the x scale is the facing: 0.5 is right, -0.5 is left, and y is kept.
void Face(Animator* zombie, bool right) {
  zombie->SetLocalScale({right ? kScale : -kScale, zombie->LocalScale().y});
}

void Face(const Zombies& zombies, bool right) {
  for (const auto& zombie : zombies) Face(zombie, right);
}

bool FacesRight(const Animator* zombie) { return zombie->LocalScale().x > 0; }

void Step(Animator* zombie, const Node* target, float speed) {
  zombie->SetPosition(MoveTowards(zombie->Position(), target->Position(), speed * Time::Delta()));
}

bool Approach(const Zombies& zombies, const Node* target, float speed) {
  for (const auto& zombie : zombies) {
    Step(zombie, target, speed);
    // Measured after the step; an empty pack gives false.
    if (Distance(zombie, target) < kArmsLength) return true;
  }
  return false;
}

}  // namespace ZombiePack
