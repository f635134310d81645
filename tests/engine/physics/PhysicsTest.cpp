/*
 * Runs the physics engine on small scenes and checks resting, forces, contacts, searches, damping
 * and moving platforms. Add builds a node with a collider and a watcher that writes each contact
 * to a shared log, and a Rigidbody2D is added where a test needs one. Physics advances in fixed
 * steps of its own while the tests step by frames, so several checks are about how the two fit
 * together. Expected positions follow from the sizes of the shapes.
 */
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

class ContactWatcher : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Note(" enters ", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note(" leaves ", other); }
  void OnCollisionEnter2D(Collider2D* other) override { Note(" hits ", other); }

  // Has to be set before the first contact, because Note uses it unchecked.
  std::vector<std::string>* log = nullptr;
  std::function<void()> react = [] {};

 private:
  void Note(const char* verb, Collider2D* other) {
    log->push_back(Name() + verb + other->Name());
    // Called after the contact is logged, so the entry is there even if the reaction destroys this
    // node.
    react();
  }
};

class PhysicsTest : public EngineTest {
 protected:
  // Scaled as a canvas is; the arguments are in world units.
  template <class Shape = BoxCollider2D>
  Node* Add(const std::string& name, Vec2 at, Vec2 size, bool isTrigger = false) {
    Node* node = Node::Create(name);
    // The scale and the size cancel out: a box 4 units wide gets a size of 800 at a scale of
    // 1/200.
    node->SetLocalScale(1.f / 200);
    node->SetSize(size * 200.f);
    node->SetPosition(at);
    node->Add<Shape>()->isTrigger = isTrigger;
    node->Add<ContactWatcher>()->log = &log;
    return node;
  }

  std::vector<std::string> log;
};

TEST_F(PhysicsTest, ABodyLandsOnceRestsAndFallsWhenTheGroundGoes) {
  Node* ground = Add("ground", {0, -0.5f}, {4, 1});
  Node* box = Add("box", {0, 1}, {0.4f, 0.4f});
  box->Add<Rigidbody2D>();
  RunFor(2);
  const Vec2 rest = box->Position();
  // The top of the ground is at 0 and the box is 0.4 high, so its centre rests at 0.2.
  EXPECT_NEAR(rest.y, 0.2, 0.006);
  RunFor(1);
  EXPECT_EQ(box->Position(), rest);
  // Lifts the ground by 0.06 in all and the box with it, to about 0.26. Contact is kept
  // throughout, so no second hit is logged.
  for (int i = 0; i < 30; ++i, Step()) ground->Translate({0.01f, 0.002f});
  EXPECT_GT(box->Position().y, 0.24);
  EXPECT_THAT(log, ElementsAre("ground hits box", "box hits ground"));
  ground->Get<Collider2D>()->SetEnabled(false);
  RunFor(1);
  EXPECT_LT(box->Position().y, -4);
}

TEST_F(PhysicsTest, AForceActsForOneStepWithOrWithoutAShape) {
  for (Node* node : {Node::Create("bare"), Add("box", {0, 9}, {0.1f, 0.3f})}) {
    Rigidbody2D* body = node->Add<Rigidbody2D>();
    body->gravityScale = 0;
    body->AddForce({200, 0});
    RunFor(0.5f);
    // A force of 200 for one step of 0.02 seconds on a mass of 1 gives 4. If it went on acting,
    // half a second would give about 100.
    EXPECT_NEAR(body->velocity.x, 4, 1e-3);
  }
}

TEST_F(PhysicsTest, MovesEvenlyAtTheFrameRateAndIsTeleportedByScripts) {
  Rigidbody2D* body = Node::Create("body")->Add<Rigidbody2D>();
  body->isKinematic = true;
  body->velocity = {0.6f, 0};
  Step(2);
  for (int i = 0; i < 12; ++i) {
    const float before = body->Position().x;
    Step();
    // At 0.6 units a second, each frame must show a move of 0.01, even though physics steps and
    // frames don't coincide.
    ASSERT_NEAR(body->Position().x - before, 0.01, 1e-4);
  }
  body->SetPosition({-3, 2});
  RunFor(1);
  // One second from the new place leads to -3 + 0.6 = -2.4. The tolerance is a little more than
  // the 0.012 covered in one physics step.
  EXPECT_NEAR(glm::distance(body->Position(), {-2.4f, 2}), 0, 0.015);
}

TEST_F(PhysicsTest, AWalkedBodyFallsAsFastAsAnyAndIsStoppedByWalls) {
  Add("wall", {1, 0}, {0.2f, 40});
  Node* walker = Add("walker", {0, 0}, {0.4f, 0.4f});
  // Without this, rubbing against the wall would slow the fall that is compared below.
  walker->Get<Collider2D>()->friction = 0;
  walker->Add<Rigidbody2D>()->freezeRotation = true;
  const Rigidbody2D* dropped = Node::Create("dropped")->Add<Rigidbody2D>();
  for (int i = 0; i < 60; ++i, Step()) walker->Translate({0.04f, 0});
  // The wall's face is at 0.9 and the walker is 0.2 wide on each side of its centre, so it stops
  // at 0.7, where its steps alone would take it to 2.4.
  EXPECT_NEAR(walker->Position().x, 0.7, 0.06);
  EXPECT_NEAR(walker->Position().y, dropped->Position().y, 0.01);
}

TEST_F(PhysicsTest, TriggersNeedNoBodyAndFireOncePerMeetingAndParting) {
  Node* cloth = Add<CircleCollider2D>("cloth", {0, 0}, {1, 1}, true);
  Node* glass = Add("glass", {0.9f, 0.9f}, {1, 1});
  RunFor(0.1f);
  // The box's nearest corner, (0.4, 0.4), is 0.57 from the centre of the circle, whose radius is
  // 0.5. Only their bounding boxes overlap. The scaling below makes the radius 0.6, which reaches
  // the corner.
  EXPECT_THAT(log, ElementsAre());
  cloth->SetLocalScale(1.2f / 200);
  RunFor(0.1f);
  EXPECT_THAT(log, ElementsAre("cloth enters glass", "glass enters cloth"));
  // Going away and coming back is a new meeting, but no parting.
  glass->SetActive(false);
  glass->SetActive(true);
  RunFor(0.1f);
  // Two more entries than before, both of them meetings.
  EXPECT_EQ(log.size(), 4);
  log.clear();
  glass->SetPosition({3, 0});
  RunFor(0.1f);
  EXPECT_THAT(log, ElementsAre("cloth leaves glass", "glass leaves cloth"));
  RunFor(0.1f);
  EXPECT_EQ(log.size(), 2);
}

TEST_F(PhysicsTest, ASideThatGoesInACallbackMeetsNothingMore) {
  for (const bool destroy : {false, true}) {
    Restart();
    log.clear();
    Node* earth = Add("earth", {0, 0}, {2, 2}, true);
    earth->Add<Rigidbody2D>();
    // The earth goes while its own meeting with the first box is being reported. That box is still
    // told of it, but the second box, which overlaps as well, hears nothing.
    earth->Get<ContactWatcher>()->react = [=] {
      destroy ? earth->Destroy() : earth->SetActive(false);
    };
    Add("first", {1, 0}, {0.5f, 0.5f}, true);
    Add("second", {-1, 0}, {0.5f, 0.5f}, true);
    RunFor(0.2f);
    EXPECT_THAT(log, ElementsAre("earth enters first", "first enters earth"));
  }
}

TEST_F(PhysicsTest, SearchesSeeCollidersWhereTheyAreNow) {
  Node* far = Add("far", {3, 0}, {1, 1});
  far->layer = 8;
  Node* near = Add("near", {1, 1}, {4, 0.2f}, true);
  const auto cast = [](Vec2 from, float distance, uint32_t mask = Physics2D::kAllLayers) {
    // The direction need not have length 1; the distance is in world units either way.
    const RaycastHit2D hit = Physics2D::Raycast(from, {5, 0}, distance, mask);
    return hit ? fmt::format("{} {:.1f}", hit.collider->Name(), hit.distance) : "nothing";
  };
  EXPECT_EQ(cast({0, 0}, 9), "far 2.5");
  // Turned upright, the thin box spans 0.9 to 1.1 across the ray. The search sees this without a
  // step in between, and it finds triggers too.
  near->SetLocalAngle(90);
  EXPECT_EQ(cast({0, 0}, 9), "near 0.9");
  // The mask 256 is 1 << 8, which picks layer 8 alone and so passes over the near box.
  EXPECT_EQ(cast({0, 0}, 9, 256), "far 2.5");
  EXPECT_EQ(cast({0, 0}, 0.8f), "nothing");
  EXPECT_EQ(cast({3, 0}, 0), "far 0.0");
  // The top of the box is at 0.5. The circle reaches down to 0.49 here and to 0.51 in the next
  // check.
  EXPECT_EQ(Physics2D::OverlapCircle({3, 0.54f}, 0.05f, 256), far->Get<Collider2D>());
  EXPECT_FALSE(Physics2D::OverlapCircle({3, 0.56f}, 0.05f, 256));
  EXPECT_FALSE(Physics2D::OverlapCircle({1, 0}, 0.05f, 256));
  near->SetLocalScale(0);
  far->SetActive(false);
  EXPECT_EQ(cast({0, 0}, 9), "nothing");
}

// Pushes its body by the same force before every physics step, as a motor would.
class SteadyPush : public Component {
 public:
  // A force lasts for one step, so it has to be added anew before each.
  void FixedUpdate() override { node()->Get<Rigidbody2D>()->AddForce({push, 0}); }
  float push = 0;
};

TEST_F(PhysicsTest, DampingGivesASteadyPushATopSpeedAndStopsACoastingBody) {
  auto pushed = [](float damping) {
    Rigidbody2D* body = Node::Create("pushed")->Add<Rigidbody2D>();
    body->gravityScale = 0;
    body->mass = 2;
    body->damping = damping;
    body->node()->Add<SteadyPush>()->push = 8;
    return body;
  };
  Rigidbody2D* damped = pushed(4);
  Rigidbody2D* free = pushed(0);
  RunFor(2);
  const float topSpeed = damped->velocity.x;
  // The speed settles where damping cancels the push, at force / (mass * damping) = 1.
  EXPECT_NEAR(topSpeed, 8 / (2 * 4.f), 0.02);
  RunFor(1);
  EXPECT_NEAR(damped->velocity.x, topSpeed, 1e-3);
  EXPECT_GT(free->velocity.x, 11);  // 4 a second, for three seconds.

  damped->node()->Get<SteadyPush>()->push = 0;
  RunFor(2);
  // Two seconds at a damping of 4 leave roughly e^-8 of the speed, about 0.0003.
  EXPECT_LT(damped->velocity.x, 0.01);
  EXPECT_NEAR(damped->velocity.y, 0, 1e-6);
}

// A lift that glides keeps its rider standing on it all the way, where one whose node is moved
// is put in place under the rider, which sinks into it and is thrown about.
TEST_F(PhysicsTest, AGlidingLiftCarriesItsRiderAndThenStops) {
  for (const bool glides : {true, false}) {
    Restart();
    Node* lift = Add("lift", {0, 0}, {1, 0.2f});
    Rigidbody2D* body = lift->Add<Rigidbody2D>();
    body->isKinematic = true;
    Node* rider = Add("rider", {0, 0.31f}, {0.4f, 0.4f});
    rider->Add<Rigidbody2D>()->freezeRotation = true;
    RunFor(0.5f);
    bool arrived = false;
    if (glides) body->GlideTo({0, 1.2f}, 0.5f, [&] { arrived = true; });
    float worst = 0;
    for (int frame = 1; frame <= 30; ++frame) {
      const float share = frame / 30.f;
      if (!glides) lift->SetPosition({0, 1.2f * share * (2 - share)});  // Slowing, as OutQuad.
      Step();
      // Half the lift's height and half the rider's make 0.3, the distance between their centres
      // while the rider stands on it.
      worst = std::max(worst, std::abs(rider->Position().y - lift->Position().y - 0.3f));
    }
    EXPECT_EQ(arrived, glides);
    RunFor(0.5f);
    if (!glides) {
      // Shows that the measure does tell the two ways of moving apart.
      EXPECT_GT(worst, 0.03);
      continue;
    }
    EXPECT_LT(worst, 0.02);
    EXPECT_NEAR(lift->Position().y, 1.2, 1e-3);
    EXPECT_EQ(body->velocity, Vec2(0));
    EXPECT_NEAR(rider->Position().y, 1.5, 0.01);
  }
}

}  // namespace
