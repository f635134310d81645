// The relay that turns a contact with a tagged collider into the scene's calls.

#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/templates/Template.h"
#include "levels/common/mechanisms/drags/FinishContact.h"
#include "tests/support/EngineTest.h"

namespace {

// Writes down what the relay called.
struct Tally : Component {
  void Ring() { heard.push_back("ring"); }
  void Knock() { heard.push_back("knock"); }
  void From(Node* sender) { heard.push_back("from " + sender->name); }

  std::vector<std::string> heard;

  SCENE_METHODS(Ring, Knock, From);
};

// A pad at the middle; a coin, a stone and a ball above it, each with its tag. Units of 1/200 of
// a world unit, as on a canvas.
constexpr const char* kYard = R"(
name: yard
scale: 0.005
Tally: {}
children:
  - {name: pad, size: [200, 40], BoxCollider2D: {isTrigger: true}, ContactRelay: RELAY}
  - {name: coin, at: [0, 400], size: 40, tag: Coin, BoxCollider2D: {}}
  - {name: stone, at: [300, 400], size: 40, tag: Stone, BoxCollider2D: {}}
  - {name: ball, at: [-300, 400], size: 40, tag: Ball, CircleCollider2D: {}}
)";

class ContactRelayTest : public EngineTest {
 protected:
  Node* Build(const std::string& relay) {
    std::string yaml = kYard;
    yaml.replace(yaml.find("RELAY"), 5, relay);
    yard = Template::Parse(yaml).Instantiate();
    Step();
    return yard;
  }
  // Onto the pad and away again.
  void Visit(const std::string& name) {
    Node* visitor = yard->Find(name);
    const Vec2 home = visitor->LocalPosition();
    visitor->SetLocalPosition({0, 0});
    Step(2);
    visitor->SetLocalPosition(home);
    Step(2);
  }
  const std::vector<std::string>& Heard() { return yard->Get<Tally>()->heard; }

  Node* yard = nullptr;
};

using testing::ElementsAre;

TEST_F(ContactRelayTest, EachTagHasItsCallsEachTimeAContactBegins) {
  Build("{triggers: {Coin: Ring, Stone: [Knock, Ring]}}");
  Visit("coin");
  Visit("ball");  // Not listed.
  Visit("stone");
  Visit("coin");
  EXPECT_THAT(Heard(), ElementsAre("ring", "knock", "ring", "ring"));
}

TEST_F(ContactRelayTest, OnceHearsOnlyTheFirstListedContact) {
  Build("{triggers: {Coin: Ring, Stone: Knock}, once: true}");
  Visit("ball");  // Unlisted, so it uses nothing up.
  Visit("stone");
  Visit("coin");
  Visit("stone");
  EXPECT_THAT(Heard(), ElementsAre("knock"));
}

TEST_F(ContactRelayTest, AMethodThatTakesANodeGetsTheRelays) {
  Build("{triggers: {Coin: From}}");
  Visit("coin");
  EXPECT_THAT(Heard(), ElementsAre("from pad"));
}

TEST_F(ContactRelayTest, CollisionsAndTriggersAreToldApart) {
  Build("{triggers: {Coin: Ring}, collisions: {Coin: Knock}}");
  // A solid pad under a falling coin: a collision, which the triggers do not hear.
  yard->Find("pad")->Get<Collider2D>()->isTrigger = false;
  yard->Find("coin")->Add<Rigidbody2D>();
  RunFor(1.5f);
  EXPECT_THAT(Heard(), ElementsAre("knock"));
}

}  // namespace

REGISTER_COMPONENT(Tally);
