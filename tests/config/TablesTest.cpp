/*
 * Loads configuration tables from JSON written by each test, first directly and then through
 * GameDataMgr, whose loading runs as a routine over frames. A table with no rows is valid, but a
 * missing list, a damaged file or an absent one is an error. Through GameDataMgr such an error
 * also asks the program to quit.
 */
#include "config/GameDataMgr.h"
#include "engine/host/Application.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

// One row without an ID, and two rows that share the ID "1".
constexpr char kLevels[] = R"({"datas": [{"ID": "1", "NAME_LEVEL": "first"}, {"NAME_LEVEL": "none"},
                                         {"ID": "1", "NAME_LEVEL": "again"}]})";
constexpr char kTexts[] = R"({"datas": [{"ID": "lb_level", "English": "Level", "Thai": "ด่าน"}]})";

struct TablesTest : EngineTest {
  // Runs a loading routine on a new node. Two frames have to be enough for it to finish, as the
  // tests look at the result right after.
  void Run(Routine routine) {
    Node::Create("start")->Add<Component>()->StartRoutine(std::move(routine));
    Step(2);
  }
};

TEST_F(TablesTest, TheFirstRowWithAnIdHolds) {
  WriteResource("LevelCfg.json", kLevels);
  const LevelCfg table = LevelCfg::LoadConfig();
  EXPECT_EQ(table.GetLevel(1)->NAME_LEVEL, "first");
  EXPECT_EQ(table.GetLevel(2), nullptr);
  // An empty id does not match the row that has none.
  EXPECT_EQ(table.GetConfig(""), nullptr);
  // The list keeps all three rows, including the one without an ID and the repeated one, which
  // lookups by ID do not reach.
  EXPECT_EQ(table.GetListCopy().size(), 3u);
}

TEST_F(TablesTest, NoRowsAreFineButNoListIsNot) {
  WriteResource("工作表1.json", R"({"datas": []})");
  EXPECT_EQ(工作表1::LoadConfig().GetConfig("key"), nullptr);
  WriteResource("Other.json", "{}");
  // Without "datas" there are two errors: one when the table loads and one when the lookup finds
  // no dictionary.
  EXPECT_EQ(LevelCfg::LoadConfig("Other").GetConfig("1"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("读取到了空的表,type=LevelCfgItem",
                                        "LevelCfg 配置的字典尚未初始化，无法查找"));
}

TEST_F(TablesTest, AreReadOnceUnlessReloaded) {
  WriteResource("LevelCfg.json", kLevels);
  WriteResource("LanguageCfg.json", kTexts);
  GameDataMgr* data = GameDataMgr::Instance();
  Run(data->InitConfigData());
  ASSERT_TRUE(data->IsInitConfig());
  EXPECT_EQ(GameDataMgr::LanguageCfg()->GetConfig("lb_level")->Thai, "ด่าน");

  WriteResource("LevelCfg.json", R"({"datas": []})");
  // The tables are already loaded, so the changed file is not read and level 1 is still found;
  // ReLoadConfig reads it and the level is gone.
  GameDataMgr::LoadConfig();
  EXPECT_NE(GameDataMgr::LevelCfg()->GetLevel(1), nullptr);
  Run(data->ReLoadConfig());
  EXPECT_EQ(GameDataMgr::LevelCfg()->GetLevel(1), nullptr);
  EXPECT_FALSE(Application::QuitRequest());
}

TEST_F(TablesTest, AMissingOrDamagedTableEndsTheProgramWithAFailure) {
  WriteResource("LevelCfg.json", kLevels);
  // The case without a file must come first, because the later ones leave a LanguageCfg.json
  // behind.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "==配置表[LanguageCfg]读取失败"},
      {"", "==配置表[LanguageCfg]解析失败"},
      {R"({"datas": [{"ID": )", "==配置表[LanguageCfg]解析失败"},
      {R"({"datas": [7]})", "==配置表[LanguageCfg]解析失败"},
      {"{}", "读取到了空的表,type=LanguageCfgItem"}};
  for (const auto& [contents, error] : cases) {
    if (contents) WriteResource("LanguageCfg.json", contents);
    // Starts afresh so that neither the tables nor the quit request of the last case carry over.
    Restart();
    Run(GameDataMgr::Instance()->InitConfigData());
    EXPECT_EQ(Application::QuitRequest(), 1);
    EXPECT_FALSE(GameDataMgr::Instance()->IsInitConfig());
    // The error that names the cause comes first, then a general one that the table is missing.
    EXPECT_THAT(TakeErrors(), ElementsAre(error, testing::HasSubstr("LanguageCfg is missing")));
  }
}

}  // namespace
