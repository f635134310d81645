#pragma once

#include "engine/animation/Animator.h"

// What zombies do together. Positions and speeds are in world units.
namespace ZombiePack {

using Zombies = std::vector<Ref<Animator>>;

void Play(const Zombies& zombies, const std::string& clip);
void Face(Animator* zombie, bool right);
void Face(const Zombies& zombies, bool right);
bool FacesRight(const Animator* zombie);
void Step(Animator* zombie, const Node* target, float speed);
// One frame's walk. True once one has arrived; those after it stay where they are.
bool Approach(const Zombies& zombies, const Node* target, float speed);

}  // namespace ZombiePack
