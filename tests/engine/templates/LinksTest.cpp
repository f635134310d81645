/*
 * Checks how links and calls written in a scene find their nodes and components, and what becomes
 * of them in copies. Scenes are built from text, and the sample components record what they were
 * linked to or what they heard, which the tests then read.
 */
#include "tests/engine/templates/Samples.h"

namespace {

// The root names a path. "left" and "inner" name nothing, so the field's own name, "target", is
// looked for: "left" has one beneath it, while "inner" has none and finds the one beside it, with
// count 2, not the earlier one under "left".
TEST_F(TemplateTest, LinksFindTheNearestNodeAndAreSetBeforeWaking) {
  const Node* root = Build(R"(
Linker: right/target
Lister: {}
children:
  - {name: left, Linker: {}, children: [{name: target, Sample: {count: 1}}]}
  - name: right
    children: [{name: inner, Linker: {}}, {name: target, Sample: {count: 2}}]
  - {name: row, children: [{name: b, Sample: {}}, {name: a, Sample: {}, Linker: self}]}
)");
  EXPECT_EQ(root->Get<Linker>()->countOnWaking, 2);
  EXPECT_EQ(root->Find("left")->Get<Linker>()->countOnWaking, 1);
  EXPECT_EQ(root->Find("right/inner")->Get<Linker>()->countOnWaking, 2);
  EXPECT_EQ(root->Find("row/a")->Get<Linker>()->target->Name(), "a");

  const FieldList fields = root->Get<Lister>()->sceneBindings.AllFields();
  const FieldList::Field* row = fields.Find("row");
  // The list follows the order of the children, b before a, not that of their names.
  EXPECT_THAT(row->links(row->address), testing::ElementsAre(root->Find("row/b")->Get<Sample>(),
                                                             root->Find("row/a")->Get<Sample>()));
}

TEST_F(TemplateTest, AnOptionalLinkLooksNoHigherThanItsNode) {
  const Node* root = Build("{Sample: {}, children: [{name: extra}, {name: a, Sample: {}}]}");
  EXPECT_EQ(root->Get<Sample>()->extra.Pointer(), root->Find("extra"));
  EXPECT_FALSE(root->Find("a")->Get<Sample>()->extra);
}

TEST_F(TemplateTest, CallsReachTheirReceivers) {
  const Node* root = Build(R"(
Ear: {}
children:
  - {name: cow, Ear: {}}
  - name: door
    KeenEar: {}
    Bell:
      - Count(-7)
      - Meet
      - Meet(cow)
      - cow.Say(v1.2)
      - cow.SetActive(false)
      - Ear.Hear
      - self.Say("x")
)");
  // Calls without a receiver reach the root's Ear, and Meet without an argument passes the door
  // itself, giving "-7", "door" and "cow". "Ear.Hear" and "self.Say" reach the door's KeenEar,
  // which counts as an Ear.
  const Node* door = root->Find("door");
  door->Get<Bell>()->ring.Invoke();
  EXPECT_EQ(root->Get<Ear>()->heard, "-7doorcow");
  EXPECT_EQ(root->Find("cow")->Get<Ear>()->heard, "v1.2");
  EXPECT_FALSE(root->Find("cow")->ActiveSelf());
  EXPECT_EQ(door->Get<Ear>()->heard, "!x");

  root->Find("cow")->Destroy();
  Step();
  door->Get<Bell>()->knock.Invoke();
  Instantiate(door, nullptr);  // Its calls to the cow are dropped, without a fault.
}

TEST_F(TemplateTest, ACopyLinksInsideToItselfAndOutsideAsItsOriginalDoes) {
  Node* root = Build(R"(
Ear: {}
children:
  - {name: target, Sample: {count: 5}}
  - name: item
    active: false
    Linker: {}
    Bell: Meet
    children: [{name: part, Sample: {}}, {name: user, Linker: part}]
)");
  Node* item = root->Find("item");
  Node* target = root->Find("target");
  // A second node called "target", together with the renaming, would mislead a copy that looked
  // its links up again by name.
  Instantiate(target, root);
  target->name = "renamed";
  item->SetActive(true);
  item->SetParent(nullptr);

  Node* first = Instantiate(item, nullptr);
  // A copy of a copy, whose source is destroyed before the checks, so it cannot lean on it.
  Node* copy = Instantiate(first, Node::Create("elsewhere"));
  first->Destroy();
  Step();
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(copy->Get<Linker>()->target->node(), target);
  EXPECT_EQ(copy->Find("user")->Get<Linker>()->target->node(), copy->Find("part"));
  copy->name = "copy";
  copy->Get<Bell>()->ring.Invoke();
  EXPECT_EQ(root->Get<Ear>()->heard, "copy");
}

}  // namespace
