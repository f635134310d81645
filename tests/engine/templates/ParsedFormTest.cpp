/*
 * Checks the stored form of a parsed scene, which spares parsing its text again. A form is tied to
 * the text it was made from, and reading it back gives the same values, or nothing if the text
 * differs or the form is incomplete. The last test checks the same through the template loader,
 * with forms beside their scenes.
 */
#include "engine/templates/Yaml.h"
#include "engine/templates/loading/ParsedForm.h"
#include "tests/engine/templates/Samples.h"

namespace {

constexpr const char* kScene =
    "name: card\nat: [1, -2.5]\ncolour: ~\nempty: {}\n"
    "children:\n- name: 'a b'\n  text: \"two\\nlines\"\n- {name: c, items: []}\n";

// A form stands for the values it holds, all but their file.
std::string FormOf(const SceneValue& value) { return ParsedForm::Write(value, ""); }

TEST(ParsedFormTest, ReadsBackWhatTheYamlParserGave) {
  const SceneValue parsed = ParseYaml(kScene, "card.yaml");
  const auto read = ParsedForm::Read(ParsedForm::Write(parsed, kScene), kScene, "card.yaml");
  ASSERT_TRUE(read);
  EXPECT_EQ(FormOf(*read), FormOf(parsed));
  // The file name is not part of the form but comes from the reader's argument, and has to reach
  // nested values too.
  EXPECT_EQ(*read->items.back().items.front().file, "card.yaml");
  EXPECT_EQ(read->items.back().items.back().line, 8);
}

TEST(ParsedFormTest, IsRefusedForOtherTextAndWhenCutShort) {
  const std::string form = ParsedForm::Write(ParseYaml(kScene, "card.yaml"), kScene);
  EXPECT_FALSE(ParsedForm::Read(form, std::string(kScene) + " ", "card.yaml"));
  // Tries each shorter length, the empty form included, so no cut may pass for a whole form.
  for (size_t length = 0; length < form.size(); ++length) {
    EXPECT_FALSE(ParsedForm::Read(form.substr(0, length), kScene, "card.yaml")) << length;
  }
  EXPECT_FALSE(ParsedForm::Read(form + "x", kScene, "card.yaml"));
}

// The forms here are of other scenes than their texts, to show which of the two was read.
TEST_F(TemplateTest, AFormStandsInForItsTextUntilTheTextChanges) {
  const std::string text = "at: 0";
  const auto formSaying = [](const std::string& name, const std::string& forText) {
    return ParsedForm::Write(ParseYaml("name: " + name, "any.yaml"), forText);
  };
  WriteResource("kept.yaml", text);
  WriteResource("kept.yaml.parsed", formSaying("fromForm", text));
  WriteResource("edited.yaml", text);
  // Made for "at: 1" while the file says "at: 0", so the text is read instead. It has no name, and
  // the node is called after its file.
  WriteResource("edited.yaml.parsed", formSaying("fromForm", "at: 1"));
  EXPECT_EQ(Template::Load("kept").Definition().Find("name")->text, "fromForm");
  EXPECT_EQ(Template::Load("edited").Definition().Find("name")->text, "edited");
}

}  // namespace
