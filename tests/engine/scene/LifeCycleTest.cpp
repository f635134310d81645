/*
 * Checks the order in which components get their life-cycle calls, and what happens when nodes are
 * removed or callbacks throw. Witness components write each call into a diary, which TakeDiary
 * returns for comparison. Callbacks can be attached by step name, so a test can act from inside
 * any of them.
 */
#include "engine/scene/Scene.h"
#include "tests/engine/scene/Witness.h"

namespace {

using LifeCycleTest = WitnessTest;
using testing::HasSubstr;

TEST_F(LifeCycleTest, StepsComeInOrderAndOnlyOnceWhereTheyShould) {
  Witness* a = AddWitness("a", nullptr, false);
  Witness* b = AddWitness("b", a->node());
  AddWitness("asleep", a->node(), false);
  Step();
  EXPECT_EQ(TakeDiary(), "");

  a->SetActive(true);
  // Both are awoken before either is enabled, parent first. Start waits for the next frame.
  EXPECT_EQ(TakeDiary(), "a.Awake b.Awake a.OnEnable b.OnEnable");
  Step();
  EXPECT_EQ(TakeDiary(), "a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate");

  b->SetEnabled(false);
  a->SetActive(false);
  a->SetActive(true);
  // The node still gets its updates in the coming frame and is destroyed at the end of it. Since b
  // was disabled earlier, it gets no second OnDisable.
  a->node()->Destroy();
  Step();
  EXPECT_EQ(TakeDiary(),
            "b.OnDisable a.OnDisable a.OnEnable a.Update a.LateUpdate "
            "a.OnDisable a.OnDestroy b.OnDestroy");
}

TEST_F(LifeCycleTest, HandlesGoStaleAtTheEndOfTheFrameButSearchesMissAtOnce) {
  const Ref<Node> root = Node::Create("root");
  const Ref<Witness> removed = AddWitness("kept", root);
  const Ref<Witness> destroyed = AddWitness("gone", root);
  removed->Remove();
  destroyed->node()->Destroy();
  // The handles stay valid until the frame ends, though the searches below already miss the
  // destroyed node.
  EXPECT_TRUE(removed && destroyed);
  EXPECT_FALSE(Scene::Find("gone"));
  EXPECT_FALSE(Scene::Find("root/gone"));

  Step();
  EXPECT_FALSE(removed || destroyed);
  EXPECT_THROW(destroyed->Name(), std::exception);
  EXPECT_THAT(root->Children(), testing::ElementsAre(Scene::Find("root/kept")));
}

TEST_F(LifeCycleTest, ANodeMayDestroyItselfAndItsParentInAnyCallback) {
  for (const char* step : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
    SCOPED_TRACE(step);
    Node* parent = Node::Create("parent");
    Witness* witness = AddWitness("a", parent, false);
    witness->on[step] = [=] {
      witness->node()->Destroy();
      parent->Destroy();
    };
    witness->SetActive(true);
    // Brings on OnDisable and OnDestroy in the rounds where nothing else has destroyed the node.
    // In the other rounds it is a second destruction, which must do no harm.
    witness->node()->Destroy(0.05f);
    RunFor(0.1f);
    EXPECT_THAT(Scene::Roots(), testing::IsEmpty());
    EXPECT_THAT(TakeDiary(), testing::EndsWith("a.OnDisable a.OnDestroy"));
  }
}

TEST_F(LifeCycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  AddWitness("a")->on["Update"] = [] { throw std::runtime_error("tripped"); };
  AddWitness("b");
  Step();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("tripped"));
  // The exception costs a the rest of that one call: b is updated next, and a still gets its
  // LateUpdate.
  EXPECT_THAT(TakeDiary(), HasSubstr("b.Update a.LateUpdate"));
}

}  // namespace
