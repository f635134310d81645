/*
 * Hands out the run's shared scene, and destroys it where Simulation is complete.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/base/RunState.h"
#include "engine/physics/Simulation.h"

PhysicsScene& PhysicsScene::Current() { return RunState<PhysicsScene>(); }
PhysicsScene::PhysicsScene() = default;
PhysicsScene::~PhysicsScene() = default;
