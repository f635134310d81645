/*
 * Checks how a scene is read and laid over its bases: node keys, children matched by path,
 * component values, picture paths and shorthands. Most tests write small base files, build a scene
 * on top and look at the resulting nodes. The order matters: bases are merged first, and
 * shorthands expand on the merged result.
 */
#include "tests/engine/templates/Samples.h"

namespace {

// As in "root(a b(c))".
std::string Outline(const Node* node) {
  // Siblings appear in their final order, so one comparison covers both the structure and the
  // sorting.
  std::string inside;
  for (const Node* child : node->Children()) inside += (inside.empty() ? "" : " ") + Outline(child);
  return inside.empty() ? node->name : node->name + "(" + inside + ")";
}

TEST_F(TemplateTest, NodeKeysAndFieldsAreRead) {
  Node* root = Build(R"(
size: [400, 200]
children:
  - {name: cover, fill: true, size: -20, active: false, tag: lid, layer: 3}
  - name: corner
    anchor: [1, 1]
    at: [-10, +5]
    Sample: {enabled: false, mood: Cross, tint: black, stops: [0.5, {time: 2, at: [3, 4]}]}
)");
  const Node* cover = root->Find("cover");
  // The size is added to the filled area: 400 - 20 and 200 - 20.
  EXPECT_EQ(cover->Size(), Vec2(380, 180));
  EXPECT_FALSE(cover->ActiveSelf());
  EXPECT_EQ(cover->tag, "lid");
  EXPECT_EQ(cover->layer, 3);
  const Sample* sample = root->Find("corner")->Get<Sample>();
  // The anchor is the parent's top right corner, (200, 100) from its centre, so -10 and +5 give
  // (190, 105).
  EXPECT_EQ(sample->LocalPosition(), Vec2(190, 105));
  EXPECT_FALSE(sample->Enabled());
  EXPECT_EQ(sample->mood, Mood::Cross);
  ASSERT_EQ(sample->stops.size(), 2u);
  // A lone value in a list of records sets the first field, here the time.
  EXPECT_EQ(sample->stops[0].time, 0.5f);
  EXPECT_EQ(sample->stops[1].at, Vec2(3, 4));
}

TEST_F(TemplateTest, ChildrenMergeByPathAndAreSortedByOrder) {
  WriteResource("pad.yaml", "children: [{name: key}]");
  WriteResource("stage.yaml",
                "children: [{name: top, order: 1}, {name: card, children: [{name: sky}]}]");
  WriteResource("Levels/Seven/scene.yaml", R"(
base: stage
children:
  - {name: card/sky, angle: 5}
  - {name: card/star}
  - {name: card/star}
  - {base: pad}
  - {name: pad/key, angle: 7}
  - {name: floor, order: -1}
)");
  const Node* root = Template::Load("Levels/Seven").Instantiate();
  // "card/sky" exists in the base and is changed in place, while the two "card/star" entries both
  // become new nodes. The entry without a name takes that of its base, "pad", so the path
  // "pad/key" after it finds its node. Order -1 comes first and 1 last, with the others between
  // them at 0.
  EXPECT_EQ(Outline(root), "Seven(floor card(sky star star) pad(key) top)");
  EXPECT_EQ(root->Find("card/sky")->LocalAngle(), 5);
  EXPECT_EQ(root->Find("pad/key")->LocalAngle(), 7);
  // Merging must not write into the base, which other scenes share.
  EXPECT_EQ(Outline(Template::Load("stage").Instantiate()), "stage(card(sky) top)");
}

TEST_F(TemplateTest, SingleValuesAndMapsOfAComponentMergeEitherWay) {
  // The pictures have to exist, as naming an unknown one is a fault.
  WritePicture("sun");
  WritePicture("moon");
  WriteResource("single.yaml", "Sample: sun");
  WriteResource("full.yaml", "{Ear: {}, Sample: {picture: sun, count: 2, stops: [1, 2]}}");

  // A single value stands for the first field, so "sun" is kept as the picture while the map adds
  // a count.
  const Sample* mapOverSingle = Build("{base: single, Sample: {count: 3}}")->Get<Sample>();
  EXPECT_EQ(mapOverSingle->picture.Path(), "sun");
  EXPECT_EQ(mapOverSingle->count, 3);

  const Sample* singleOverMap = Build("{base: full, Sample: moon}")->Get<Sample>();
  EXPECT_EQ(singleOverMap->picture.Path(), "moon");
  EXPECT_EQ(singleOverMap->count, 2);

  // A "~" over a component removes it, and over a field empties it. A list replaces the base's
  // list instead of adding to it, so one stop is left of two.
  const Node* stripped = Build("# é\n{base: full, Ear: ~, Sample: {picture: ~, stops: [9]}}");
  EXPECT_FALSE(stripped->Get<Ear>());
  EXPECT_FALSE(stripped->Get<Sample>()->picture);
  EXPECT_EQ(stripped->Get<Sample>()->stops.size(), 1u);
}

TEST_F(TemplateTest, APathStartsFromTheFileThatWroteIt) {
  // "sky" exists in three places to show which is taken. "cloud" exists only at the top, which is
  // searched when the scene's own folder has none.
  for (const char* path : {"sky", "shared/sky", "own/sky", "cloud"}) WritePicture(path);
  WriteResource("shared/base.yaml", "Sample: sky");
  WriteResource(
      "own/scene.yaml",
      "{base: shared/base, children: [{name: a, Sample: sky}, {name: b, Sample: cloud}]}");
  const Node* root = Template::Load("own").Instantiate();
  EXPECT_EQ(root->Get<Sample>()->picture.Path(), "shared/sky");
  EXPECT_EQ(root->Find("a")->Get<Sample>()->picture.Path(), "own/sky");
  EXPECT_EQ(root->Find("b")->Get<Sample>()->picture.Path(), "cloud");
}

TEST_F(TemplateTest, ShorthandsExpandAfterMergingAndYieldToTheNode) {
  WriteResource("door.yaml", "chime: ding");
  const auto heardFrom = [](const std::string& yaml) {
    const Node* node = Build(yaml);
    node->Get<Bell>()->ring.Invoke();
    node->Get<Bell>()->knock.Invoke();
    return node->Get<Ear>()->heard;
  };
  // The base's chime is replaced before it expands, so only "dong" is said, and the knock adds
  // "!".
  EXPECT_EQ(heardFrom("{base: door, chime: dong}"), "dong!");
  // The node's own Bell overrides the knock alone, and the ring still comes from the chime.
  EXPECT_EQ(heardFrom("{base: door, Bell: {knock: Count(2)}}"), "ding2");
  EXPECT_EQ(heardFrom("{base: door, Bell: {knock: ~}}"), "ding");
  EXPECT_FALSE(Build("{base: door, chime: ~}")->Get<Bell>());
}

}  // namespace
