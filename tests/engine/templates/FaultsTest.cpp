/*
 * Feeds faulty scenes to the template loader and checks that the message names the file, the line
 * and the mistake. A table pairs scene texts with the beginnings of their messages, and FaultOf
 * turns the thrown error into text to compare. A few rows need files that the test writes before
 * it walks the table. A second test checks faults that only validation finds, in scenes named by
 * fields.
 */
#include "engine/scene/Scene.h"
#include "tests/engine/templates/Samples.h"

namespace {

struct Fault {
  const char* yaml;
  const char* message;  // How it begins.
};

const Fault kFaults[] = {
    {"size: 1\nat: [1, 2", "inline.yaml:2: not valid YAML"},
    {"size: 1\nsize: 2", "inline.yaml:2: duplicate key 'size'"},
    {"Sample:\n  tint: #ff0000\n  count: 1", "inline.yaml:2: expected a value"},
    {"&loop {children: [*loop]}", "inline.yaml:1: nested too deeply"},
    {"at: 0\nsiez: 2", "inline.yaml:2: unknown key 'siez'; did you mean size?"},
    {"at: [1, 2, 3]", "inline.yaml:1: expected [x, y] or one number for 'at', found a list of 3"},
    {"angle: 9o", "inline.yaml:1: expected a number for 'angle', found '9o'"},
    {"anchor: [0, 0, 1]", "inline.yaml:1: expected [x, y] or [x0, y0, x1, y1]"},
    {"layer: 32", "inline.yaml:1: expected a number from 0 to 31"},
    {"active: no", "inline.yaml:1: expected one of true, false"},
    {"children: {name: a}", "inline.yaml:1: expected a list of nodes"},
    {"children:\n- a", "inline.yaml:2: expected a node"},
    {"children:\n- name: card\n- name: cart/x", "inline.yaml:3: unknown parent 'cart'; did you"},
    {"Sampel: {}", "inline.yaml:1: unknown component 'Sampel'; did you mean Sample?"},
    {"Ear: 3", "inline.yaml:1: expected {}, as Ear has no fields"},
    {"Sample:\n  cuont: 1", "inline.yaml:2: unknown Sample field 'cuont'; did you mean count?"},
    {"Sample: {count: 1.5}", "inline.yaml:1: expected an integer for 'count'"},
    {"Sample: {mood: Glad}", "inline.yaml:1: expected one of Calm, Cross for 'mood'"},
    {"Sample: {tint: '#12'}", "inline.yaml:1: expected a colour"},
    {"Sample: sun", "inline.yaml:1: unknown picture 'sun'"},
    {"Sample: {spawn: nowhere}", "inline.yaml:1: unknown scene 'nowhere'"},
    {"at: 0\nLinker: {}", "inline.yaml:2: the link 'target' is not set"},
    {"Lister: {}", "inline.yaml:1: the link 'row' is not set"},
    {"Linker: owk\nchildren: [{name: owl}]",
     "inline.yaml:1: unknown node 'owk'; did you mean owl?"},
    {"Linker: self", "inline.yaml:1: 'target' links to the node 'inline', which has no Sample"},
    {"Linker: a\nchildren: [{name: a}, {name: a}]", "inline.yaml:1: 'a' is ambiguous"},
    {"Ear: {}\nBell: Heer", "inline.yaml:2: unknown method 'Heer'; did you mean Hear"},
    {"Ear: {}\nBell: Hear(1)", "inline.yaml:2: expected a call without an argument"},
    {"Ear: {}\nBell: Count", "inline.yaml:2: expected a call with an argument"},
    {"Ear: {}\nBell: Count(x)", "inline.yaml:2: expected an integer for 'Count'"},
    {"Ear: {}\nBell: Count(1", "inline.yaml:2: expected a call such as"},
    {"Bell: Ear.Hear", "inline.yaml:1: expected a Ear on this node or above it"},
    {"at: 0\nchime: '}'", "inline.yaml:2: expansion"},
    {"base: nowhere", "inline.yaml:1: unknown scene 'nowhere'"},
    {"base: egg", "hen.yaml:2: a cycle of bases: egg -> hen -> egg"},
    {"base: parts/bad", "parts/bad.yaml:3: expected a number"},
};

// Catches only SceneError, so an exception of another type still fails the test.
std::string FaultOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SceneError& error) {
    return error.what();
  }
  // No row begins like this, so a faulty scene that builds without complaint fails its comparison.
  return "no fault";
}

TEST_F(TemplateTest, FaultsNameTheirPlaceAndLeaveNoNodes) {
  WriteResource("egg.yaml", "base: hen");
  WriteResource("hen.yaml", "at: 0\nbase: egg");
  WriteResource("parts/bad.yaml", "children:\n- name: a\n  angle: steep");
  for (const Fault& fault : kFaults) {
    // Names the row in a failure, as the loop would otherwise hide which text it was.
    SCOPED_TRACE(fault.yaml);
    EXPECT_THAT(FaultOf([&] { Build(fault.yaml); }), testing::StartsWith(fault.message));
    // Checked after each row, since a fault such as an unset link may only be found once nodes
    // exist, and these must not stay behind.
    EXPECT_THAT(Scene::Roots(), testing::IsEmpty());
  }
}

TEST_F(TemplateTest, ValidatingFollowsSceneFieldsAndKeepsNothing) {
  WriteResource("self.yaml", "Sample: {spawn: self}");
  WriteResource("bad.yaml", "Linker: {}");
  // The scene spawns itself, so validation has to end instead of following the field for ever.
  Template::Load("self").Validate();
  // Parsed outside FaultOf: naming a scene with a fault inside is accepted here, and only
  // validation looks into it.
  const Template user = Template::Parse("Sample: {spawn: bad}");
  EXPECT_THAT(FaultOf([&] { user.Validate(); }), testing::StartsWith("bad.yaml:1: the link"));
  EXPECT_THAT(Scene::Roots(), testing::IsEmpty());
  // A missing scene asked for by code gives an empty template, whereas one named in a scene is a
  // fault.
  EXPECT_FALSE(Template::Load("nowhere"));
}

}  // namespace
