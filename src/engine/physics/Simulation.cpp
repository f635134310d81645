/*
 * Mirrors the enabled solid colliders as fixtures in a Box2D world and advances it. A step first
 * brings the fixtures up to date, then has the bodies copy their components into the world, runs
 * it, copies the results back and collects the touching pairs. Collider ids tie this together:
 * they key solids_ and ride in the fixtures' user data, from which the contacts are read.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>

#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Collider2D.h"

namespace {

constexpr Vec2 kGravity{0, -9.81f};
constexpr int kVelocityIterations = 8;
// More than is usual, since scripts walk bodies into walls and each step must push them out again.
constexpr int kPositionIterations = 12;

bool IsAlike(const Outline& a, const Outline& b) {
  return glm::distance(a.centre, b.centre) + glm::distance(a.halfSize, b.halfSize) < 1e-4f &&
         std::abs(DeltaAngle(a.angle, b.angle)) < 1e-2f;
}

}  // namespace

Simulation::Simulation() : world_(std::make_unique<b2World>(ToBox2D(kGravity))) {
  world_->SetAllowSleeping(false);  // A sleeping body would not notice a wall being dragged.
  const b2BodyDef fixed;
  walls_ = world_->CreateBody(&fixed);
}

Simulation::~Simulation() = default;

void Simulation::Add(Rigidbody2D* body) { bodies_.emplace_back(*world_, body); }

void Simulation::Remove(const Rigidbody2D* body) {
  const auto gone = std::ranges::find(bodies_, body, &SimulatedBody::Component);
  // `body` must have been added before. DestroyBody frees its fixtures too, so their entries go
  // first; colliders that are still enabled get new fixtures in the next Step.
  std::erase_if(solids_,
                [&](const auto& entry) { return entry.second.fixture->GetBody() == gone->Body(); });
  world_->DestroyBody(gone->Body());
  bodies_.erase(gone);
}

Contacts Simulation::Step(const Colliders& colliders) {
  // Comes before BeforeStep, which works out each body's mass from the fixtures it has by then.
  UpdateSolids(colliders);
  for (SimulatedBody& body : bodies_) body.BeforeStep();
  world_->Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
  for (SimulatedBody& body : bodies_) body.AfterStep();

  Contacts contacts;
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    // With the lower id first, 7 and 3 give (3, 7) whichever fixture Box2D calls A.
    contacts.insert(std::minmax(contact->GetFixtureA()->GetUserData().pointer,
                                contact->GetFixtureB()->GetUserData().pointer));
  }
  return contacts;
}

void Simulation::Interpolate(float share) {
  for (SimulatedBody& body : bodies_) body.Show(share);
}

const SimulatedBody* Simulation::BodyOf(const Collider2D& collider) const {
  const auto body = std::ranges::find(bodies_, collider.node()->GetInParent<Rigidbody2D>(),
                                      &SimulatedBody::Component);
  return body == bodies_.end() ? nullptr : &*body;
}

void Simulation::UpdateSolids(const Colliders& colliders) {
  for (auto solid = solids_.begin(); solid != solids_.end();) {
    // Moves on before the removal, which would invalidate the iterator.
    const ColliderId id = (solid++)->first;
    if (!colliders.contains(id)) RemoveSolid(id);
  }
  for (const auto& [id, collider] : colliders) UpdateSolid(id, *collider);
}

void Simulation::UpdateSolid(ColliderId id, const Collider2D& collider) {
  if (collider.isTrigger) return RemoveSolid(id);
  const SimulatedBody* owner = BodyOf(collider);
  b2Body* body = owner ? owner->Body() : walls_;
  const Outline outline =
      owner ? owner->Relative(collider.WorldOutline()) : collider.WorldOutline();
  // An unchanged fixture is kept, since a new one would start its contacts afresh. Seen from its
  // body, an outline stays the same as the body moves, while a dragged wall's changes and is
  // rebuilt.
  if (const auto old = solids_.find(id); old != solids_.end()) {
    const auto& [fixture, oldOutline] = old->second;
    if (fixture->GetBody() == body && fixture->GetFriction() == collider.friction &&
        IsAlike(outline, oldOutline))
      return;
    RemoveSolid(id);
  }
  if (outline.IsEmpty()) return;

  const auto shape = MakeShape(outline, b2_polygonRadius);
  b2FixtureDef definition;
  definition.shape = shape.get();
  // Only spreads the mass by area: ApplyMass scales the total to the component's. Shapes of mass 4
  // and inertia 2 on a body of mass 1 end with inertia 0.5.
  definition.density = 1;
  definition.friction = collider.friction;
  definition.userData.pointer = id;
  solids_[id] = {body->CreateFixture(&definition), outline};
}

void Simulation::RemoveSolid(ColliderId id) {
  if (const auto solid = solids_.extract(id)) {
    b2Fixture* fixture = solid.mapped().fixture;
    fixture->GetBody()->DestroyFixture(fixture);
  }
}
