/*
 * Checks plain singletons and those that are components in the scene. The small manager types each
 * set up one situation, and the inits counters show whether an instance was initialised once. An
 * instance can end by Dispose, by the destruction of its node or with the run, and the tests step,
 * quit or restart to tell what Instance gives afterwards.
 */
#include <future>

#include "core/extensions/Hierarchy.h"
#include "core/singleton/ComponentSingleton.h"
#include "core/singleton/Singleton.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Wendrel::Core;
using CommonExtensions::GetFullPath;

class SlowMgr : public Singleton<SlowMgr> {
 public:
  void OnSingletonInit() override {
    // The pause leaves time for the second thread to ask during initialisation. As inits is raised
    // after it, a caller handed the instance too early would read 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++inits;
  }
  int inits = 0;

 private:
  // The constructor is private, so the creator needs this to call it.
  friend class Wendrel::Core::SingletonCreator;
  SlowMgr() = default;
};

struct NeedyMgr : Singleton<NeedyMgr> {
  // Declaring this constructor removes the implicit default one.
  explicit NeedyMgr(int) {}
};

struct PlainMgr : ComponentSingleton<PlainMgr> {
  // Both hooks ask for the instance while it is still being set up. A lookup that began afresh
  // here would recurse or initialise twice.
  void Awake() override { Instance(); }
  void OnSingletonInit() override { ++Instance()->inits; }
  int inits = 0;
};

struct PathMgr : ComponentSingleton<PathMgr> {
  static constexpr ComponentSingletonAttribute kAttribute{"W_SDK/Deep/PathMgr"};
  void OnSingletonInit() override { ++inits; }
  int inits = 0;
};

// It does not derive from ComponentSingleton, so the test reaches it through
// ComponentSingletonProperty.
struct NamelessMgr : Component, ISingleton {
  static constexpr ComponentSingletonAttribute kAttribute{""};
  void OnSingletonInit() override {}
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, ThreadsShareOneInitialisedInstanceUntilItIsDisposed) {
  auto other = std::async(std::launch::async, SlowMgr::Instance);
  SlowMgr* first = SlowMgr::Instance();
  EXPECT_EQ(first->inits, 1);
  EXPECT_EQ(other.get(), first);

  first->Dispose();
  EXPECT_NE(SlowMgr::Instance(), first);
  EXPECT_EQ(SlowMgr::Instance()->inits, 1);
}

TEST_F(SingletonTest, AClassWithoutADefaultConstructorIsNamedInTheError) {
  EXPECT_THAT(NeedyMgr::Instance, testing::ThrowsMessage<std::logic_error>(
                                      testing::MatchesRegex("缺少构造函数   .*NeedyMgr")));
}

TEST_F(SingletonTest, ComponentsLandOnTheirPathsAndReuseWhatExists) {
  const Node* root = Node::Create("W_SDK");
  EXPECT_EQ(GetFullPath(PathMgr::Instance()), "W_SDK/Deep/PathMgr");
  // A second root of the same name would give the same full path, so the parent itself is checked
  // as well.
  EXPECT_TRUE(root->Holds(PathMgr::Instance()->node()));
  EXPECT_EQ(GetFullPath(PlainMgr::Instance()), "[ComponentSingelton]/PlainMgr");
  EXPECT_EQ(GetFullPath(ComponentSingletonProperty<NamelessMgr>::Instance()),
            "Singleton of NamelessMgr");
}

TEST_F(SingletonTest, AskingForItselfWhileStartingInitialisesOnce) {
  EXPECT_EQ(PlainMgr::Instance()->inits, 1);
}

TEST_F(SingletonTest, AComponentInTheSceneIsAdopted) {
  PathMgr* placed = Node::Create("placed")->Add<PathMgr>();
  EXPECT_EQ(PathMgr::Instance(), placed);
  EXPECT_EQ(placed->inits, 1);
  // With no node at the attribute's path, the placed component was the only one used.
  EXPECT_EQ(Scene::Find("W_SDK"), nullptr);
}

TEST_F(SingletonTest, DisposeAllowsANewOneInTheSameFrame) {
  const Ref<PathMgr> old = PathMgr::Instance();
  old->Dispose();
  const Ref<PathMgr> fresh = PathMgr::Instance();
  // The step lets a pending destruction finish. It must take the old component and leave the fresh
  // one.
  Step();
  EXPECT_FALSE(old);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(PathMgr::Instance(), fresh.Pointer());

  // In this mode the node is gone right after Dispose, with no step in between.
  ComponentSingletonCreator::SetIsUnitTestMode(true);
  fresh->Dispose();
  EXPECT_EQ(Scene::Find("W_SDK"), nullptr);
}

TEST_F(SingletonTest, AnyOtherDestructionIsFinalForTheRun) {
  PathMgr::Instance()->node()->Destroy();
  Step();
  // Unlike after Dispose, Instance stays null here, and Restart is what brings it back.
  EXPECT_EQ(PathMgr::Instance(), nullptr);
  Quit();
  EXPECT_EQ(PathMgr::Instance(), nullptr);
  Restart();
  EXPECT_NE(PathMgr::Instance(), nullptr);
}

}  // namespace
