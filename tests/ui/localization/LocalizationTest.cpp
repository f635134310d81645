/*
 * Tests the choice of language, the lookup of texts and the labels that follow it. The language
 * comes from the stored preference or else from the device, and it is chosen at start, so tests
 * set either one and then call Restart. ParseTable supplies a small table for the lookups and
 * labels.
 */
#include "config/tables/LanguageCfg.h"
#include "engine/controls/InputField.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/ui/UiTest.h"
#include "ui/localization/Localization.h"

namespace {

class LocalizationTest : public UiTest {
 protected:
  // After the key, the columns run in the order in which ChangeLanguage steps through them. The
  // second row has only an English text, to test empty cells.
  static void ParseTable() {
    Localization::Parse(
        {{"lb_level", "Level", "關卡", "关卡", "レベル", "레벨", "Màn", "ด่าน", "مرحلة", "Tingkat"},
         {"untranslated", "Only this", "", "", "", "", "", "", "", ""}});
  }
};

TEST_F(LocalizationTest, TheFirstStartFollowsTheDevice) {
  using enum SystemLanguage;
  for (const auto& [device, name] : {std::pair{Chinese, "Chinese_TW"},
                                     {ChineseTraditional, "Chinese_TW"},
                                     {ChineseSimplified, "Chinese_CH"},
                                     {Arabic, "Arabic"},
                                     {Unknown, "English"}}) {
    // The previous round stored its language, which would win over the device's.
    PlayerPrefs::DeleteAll();
    settings.language = device;
    Restart();
    EXPECT_EQ(Localization::Language(), name);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), name);
    EXPECT_EQ(Localization::IsRightToLeft(), device == Arabic);
  }
}

TEST_F(LocalizationTest, AStoredLanguageWinsUnlessItIsNoColumn) {
  settings.language = SystemLanguage::Korean;
  Localization::SetLanguage("Thai");
  Restart();
  EXPECT_EQ(Localization::Language(), "Thai");
  EXPECT_EQ(TextLayout::Language(), "th");

  PlayerPrefs::SetString("Language", "Klingon");
  Restart();
  // A stored name that matches no column is passed over in favour of the device's language.
  EXPECT_EQ(Localization::Language(), "Korean");
}

TEST_F(LocalizationTest, WhatIsMissingReadsAsTheKey) {
  EXPECT_EQ(Localization::Get("lb_level"), "lb_level");
  ParseTable();
  EXPECT_EQ(Localization::Get("nothing"), "nothing");
  EXPECT_EQ(Localization::Get("lb_level", "Klingon"), "lb_level");
  // An empty cell is returned as it is. Only a missing key or language reads as the key.
  EXPECT_EQ(Localization::Get("untranslated", "Thai"), "");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageRoundTheTable) {
  ParseTable();
  const Text* label = BuildOnCanvas("{say: lb_level, Text: {fontSize: 50}}")->Get<Text>();
  Step();
  EXPECT_EQ(label->fontSize, 50);
  // Nine languages but ten texts: the last step has to wrap round to the first. The label is
  // compared without a Step, so it must change within the call.
  for (const char* text :
       {"Level", "關卡", "关卡", "レベル", "레벨", "Màn", "ด่าน", "مرحلة", "Tingkat", "Level"}) {
    EXPECT_EQ(label->text, text);
    Localization::ChangeLanguage();
  }
}

TEST_F(LocalizationTest, HiddenAndNumberedLabelsCatchUpWhenShown) {
  ParseTable();
  // The first label has no key of its own, so its initial text serves as one.
  Node* root = BuildOnCanvas(R"(
children:
  - {name: own, Text: lb_level, UILocalize: {}}
  - {name: txtText, Text: {}, UILocalizeWithNumber: {key: lb_level, number: 12}}
)");
  Step();
  EXPECT_EQ(root->Find("txtText")->Get<Text>()->text, "Level 12");
  root->SetActive(false);
  // The labels are hidden during the change, so they have to take up the new language when they
  // are shown again.
  Localization::ChangeLanguage();
  root->SetActive(true);
  EXPECT_EQ(root->Find("own")->Get<Text>()->text, "關卡");
  EXPECT_EQ(root->Find("txtText")->Get<Text>()->text, "關卡 12");
}

TEST_F(LocalizationTest, TheLabelOfAnInputFieldIsWrittenThroughTheField) {
  ParseTable();
  Node* field = BuildOnCanvas("{InputField: {}, children: [{name: textComponent, say: lb_level}]}");
  Step();
  // The field owns what its label shows, so the text must arrive in the field itself.
  EXPECT_EQ(field->Get<InputField>()->text, "Level");
}

}  // namespace
