#include "engine/physics/SimulatedBody.h"

#include <algorithm>

#include "engine/motion/Ease.h"
#include "engine/physics/Box2DShapes.h"

namespace {

// Smaller differences are rounding. Ignoring them also leaves a resting node quite still.
constexpr float kSamePlace = 1e-5f;
constexpr float kSameAngle = 1e-3f;
constexpr float kLeastMass = 1e-4f;

bool Differ(float angle, float other) { return std::abs(DeltaAngle(angle, other)) > kSameAngle; }

}  // namespace

SimulatedBody::SimulatedBody(b2World& world, Rigidbody2D* component)
    : component_(component),
      shownPosition_(component->Position()),
      shownAngle_(component->Angle()) {
  b2BodyDef definition;
  definition.position = ToBox2D(shownPosition_);
  definition.angle = glm::radians(shownAngle_);
  body_ = world.CreateBody(&definition);
}

Outline SimulatedBody::Relative(Outline outline) const {
  const float angle = component_->Angle();
  outline.centre = Rotated(outline.centre - component_->Position(), -angle);
  if (!outline.isCircle) outline.angle -= angle;
  return outline;
}

void SimulatedBody::BeforeStep() {
  FollowScripts();
  body_->SetType(component_->isKinematic ? b2_kinematicBody : b2_dynamicBody);
  body_->SetFixedRotation(component_->freezeRotation);
  body_->SetGravityScale(component_->gravityScale);
  ApplyMass();
  ApplyDamping();
  body_->SetLinearVelocity(ToBox2D(component_->velocity));
  body_->SetAngularVelocity(component_->freezeRotation ? 0
                                                       : glm::radians(component_->angularVelocity));
  body_->ApplyForceToCenter(ToBox2D(std::exchange(component_->force_, Vec2(0))), true);
  StepGlide();
}

// The glide's point at the end of this step, eased as a tween is, gives the velocity for the step.
void SimulatedBody::StepGlide() {
  auto& glide = component_->glide_;
  if (!glide) return;
  const Vec2 at = FromBox2D(body_->GetPosition());
  if (!glide->from) glide->from = at;
  glide->elapsed += Time::kFixedDelta;
  const float share =
      glide->elapsed < glide->seconds - kSlackSeconds ? glide->elapsed / glide->seconds : 1;
  const Vec2 next = glm::mix(*glide->from, glide->to, Eased(Ease::OutQuad, share));
  body_->SetLinearVelocity(ToBox2D((next - at) / Time::kFixedDelta));
}

void SimulatedBody::AfterStep() {
  const Vec2 velocity = FromBox2D(body_->GetLinearVelocity());
  auto& glide = component_->glide_;
  if (!glide) component_->velocity = velocity;
  component_->angularVelocity = glm::degrees(body_->GetAngularVelocity());
  lastMove_ = velocity * Time::kFixedDelta;
  lastTurn_ = component_->angularVelocity * Time::kFixedDelta;
  Show(1);
  if (!glide || glide->elapsed < glide->seconds - kSlackSeconds) return;
  const std::function<void()> then = std::move(glide->then);
  glide.reset();
  if (then) then();
}

void SimulatedBody::Show(float share) {
  FollowScripts();
  const Vec2 position = FromBox2D(body_->GetPosition()) - lastMove_ * (1 - share);
  const float angle = glm::degrees(body_->GetAngle()) - lastTurn_ * (1 - share);
  if (glm::distance(position, shownPosition_) > kSamePlace) component_->SetPosition(position);
  if (Differ(angle, shownAngle_)) component_->SetAngle(angle);
  shownPosition_ = component_->Position();
  shownAngle_ = component_->Angle();
}

// Axis by axis: the node is shown a little behind its body, so a script that walks it sideways
// every frame would otherwise hold back its fall.
void SimulatedBody::FollowScripts() {
  const Vec2 position = component_->Position();
  const float angle = component_->Angle();
  const auto moved = glm::greaterThan(glm::abs(position - shownPosition_), Vec2(kSamePlace));
  const bool turned = Differ(angle, shownAngle_);
  if (!glm::any(moved) && !turned) return;
  body_->SetTransform(ToBox2D(glm::mix(FromBox2D(body_->GetPosition()), position, moved)),
                      turned ? glm::radians(angle) : body_->GetAngle());
  lastMove_ = glm::mix(lastMove_, Vec2(0), moved);
  if (turned) lastTurn_ = 0;
  shownPosition_ = position;
  shownAngle_ = angle;
}

// The shapes say how the mass is spread, but not how much there is; there may be none at all.
void SimulatedBody::ApplyMass() {
  body_->ResetMassData();
  b2MassData spread;
  body_->GetMassData(&spread);
  const float mass = std::max(component_->mass, kLeastMass);
  spread.I = spread.mass > 0 ? spread.I * mass / spread.mass : 0;
  spread.mass = mass;
  body_->SetMassData(&spread);
}

void SimulatedBody::ApplyDamping() { body_->SetLinearDamping(std::max(component_->damping, 0.f)); }
