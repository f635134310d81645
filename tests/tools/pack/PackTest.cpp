/*
 * Packs a small project from a temporary folder and checks the output tree, the tables and the
 * fault messages. A test builds a Project, which writes a faultless set of sources, then edits
 * some of them and calls Faults. That call does the packing as well as returning the faults, so
 * Output and OutputFiles have something to read only after it. The first test also loads the
 * packed folder into a headless engine, which is why the level components are registered here.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/storage/Files.h"
#include "engine/storage/TempFolder.h"
#include "engine/templates/Template.h"
#include "tools/pack/packer/Pack.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Level_901 : Component {
  int IDQuestion = 0;
  Sprite picture;
  std::string textKey;
  SCENE_FIELDS(IDQuestion, picture, textKey);
};
// Inherits the fields and changes nothing else; the scene of level 950 needs a component
// registered under its own name.
struct Level_950 : Level_901 {};
REGISTER_COMPONENT(Level_901);
REGISTER_COMPONENT(Level_950);

// One line of a texts file. `thai` is the whole of that language's entry.
std::string Row(const std::string& key, const std::string& thai = "Thai: t") {
  return key + ": {English: e, Chinese_TW: w, Chinese_CH: c, Japanese: j, Korean: k, " +
         "Vietnamese: v, Arabic: a, Indonesian: i, " + thai + "}\n";
}

std::string Svg(const std::string& inside) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude">)" +
         inside + "</svg>";
}

// A small project that is free of faults.
class Project {
 public:
  Project() {
    // "hooter" is an alias, so packing it has to find the body under "owl". "sun" is used only
    // from C++, and "key" is named only in comments, so it must not reach the output.
    Write("icons.json", R"({"width": 8, "height": 8, "aliases": {"hooter": {"parent": "owl"}},
      "icons": {"owl": {"body": "<g id='owl'/>"}, "sun": {"body": ""}, "key": {"body": ""}}})");
    Write("resources/texts/menu.yaml", Row("play"));
    // No file is called "nowhere", yet the project must still pack without a fault.
    Write("resources/pieces/outward.yaml", "Level_901: {picture: nowhere}");
    Write("levels/common/stage.yaml", "size: 5  # Not pack/key.");
    // The second lookup builds its key from "a_" and a variable. No text has the key "a_", and a
    // key that is only partly literal must not be reported.
    Write("levels/common/Stage.cpp",
          "Load(\"pack/sun\");  // Not \"pack/key\".\n"
          "Localization::Get(\"play\") + Localization::Get(\"a_\" + b);");
    // 950 is written before 901 but is expected to get ID 2, so the order of writing must not
    // decide the IDs.
    for (const std::string number : {"950", "901"}) {
      const std::string folder = "levels/" + number + "/";
      Write(folder + "scene.yaml", "base: common/stage\nLevel_" + number + ": {picture: asleep}");
      // Layers of opacity that fill-opacity could not stand in for.
      Write(
          folder + "asleep.svg",
          Svg(R"(<xi:include href="pack/hooter.svg"/><path d="M0 0h4" stroke="red" opacity=".5"/>)"
              R"(<g opacity=".5"><rect width="2" height="2"/><circle r="2"/></g>)"));
      // The packed keys differ by row: "question" becomes ques_level_901, "hint" hint_level_901
      // and "tip" tips_level_901, while another key such as "moo" gets the level in front, as in
      // level_901_moo.
      Write(folder + "texts.yaml", Row("question") + Row("hint") + Row("tip") + Row("moo"));
      Write(folder + "walkthrough.play", "wait 1");
    }
  }

  std::string Path(const std::string& path) const { return folder_.Path() + "/" + path; }
  // Replaces the whole file, so a test that writes to a path from the constructor drops the
  // faultless contents. Parent folders are not made here, so Files::Replace has to create them.
  void Write(const std::string& path, const std::string& text) { Files::Replace(Path(path), text); }
  std::string Output(const std::string& path) { return Files::Read(Path("out/" + path)).value(); }
  // Runs a full pack of the sources as they are now. A second call on the same project works over
  // the output of the first, which the test for stale files needs.
  std::vector<std::string> Faults() {
    return Pack({Path(""), Path("icons.json"), Path("out")}).faults;
  }

  // Paths relative to "out", without the folders. The iterator promises no order, so compare the
  // result without regard to order.
  std::vector<std::string> OutputFiles() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(Path("out"))) {
      if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(Path("out")));
    }
    return paths;
  }

 private:
  TempFolder folder_;
};

TEST(PackTest, BuildsTheTreeAndTheTables) {
  Project project;
  ASSERT_THAT(project.Faults(), IsEmpty());
  // Each scene has its parsed form beside it.
  std::vector<std::string> files = project.OutputFiles(), forms;
  // The names are gathered first because erasing from `files` inside this loop would invalidate
  // its iterators.
  for (const std::string& file : files) {
    if (file.ends_with(".yaml")) forms.push_back(file + ".parsed");
  }
  // std::erase returns how many entries it removed, so 1 proves that the parsed form exists. It
  // also takes the form off the list, which leaves only the other files for the exact comparison
  // below.
  for (const std::string& form : forms) EXPECT_EQ(std::erase(files, form), 1) << form;
  EXPECT_THAT(
      files,
      testing::UnorderedElementsAre(
          "LanguageCfg.json", "LevelCfg.json", "common/stage.yaml", "pieces/outward.yaml",
          "pack/sun.svg", "pack/hooter.svg", "Levels/Level_901.yaml", "Levels/Level_950.yaml",
          "Levels/Level_901/scene.yaml", "Levels/Level_901/asleep.svg",
          "Levels/Level_901/pack/hooter.svg", "Levels/Level_950/scene.yaml",
          "Levels/Level_950/asleep.svg", "Levels/Level_950/pack/hooter.svg", "PictureSizes.txt"));
  EXPECT_THAT(project.Output("pack/hooter.svg"), HasSubstr("<g id='owl'/>"));
  // The two eights are the width and height given in icons.json. The number before them is left
  // open.
  EXPECT_THAT(project.Output("PictureSizes.txt"),
              testing::ContainsRegex("\npack/hooter\\.svg [0-9]+ 8 8\n"));
  EXPECT_THAT(project.Output("LevelCfg.json"),
              HasSubstr(R"("ID": "2", "NAME_LEVEL": "Level_950")"));
  for (const char* key :
       {"play", "ques_level_901", "hint_level_901", "tips_level_950", "level_950_moo"}) {
    // The doubled brace is fmt's escape for a single one, so the text searched for begins with
    // {"ID":"play".
    EXPECT_THAT(project.Output("LanguageCfg.json"),
                HasSubstr(fmt::format(R"({{"ID":"{}","English":"e","Chinese_TW":"w")", key)));
  }

  // The engine takes the packed folder as its resources, so the checks below cover what a running
  // game would load.
  HeadlessHost host({.dataDir = project.Path("data"), .resourceDir = project.Path("out")});
  const Engine engine(host);
  const auto* level = Template::Load("Levels/Level_950").Instantiate()->Get<Level_950>();
  EXPECT_EQ(level->Name(), "Level_950");
  EXPECT_EQ(Template::Load("Levels/Level_950/scene").Instantiate()->Name(), "Level_950");
  // The source scene sets no IDQuestion and the field defaults to 0, so 950 can't have come from
  // the source.
  EXPECT_EQ(level->IDQuestion, 950);
  // The scene says only "asleep"; after packing, the name has to carry the level's folder.
  EXPECT_EQ(level->picture.Path(), "Levels/Level_950/asleep");
}

TEST(PackTest, WritesOnlyWhatChangedAndRemovesWhatIsStale) {
  Project project;
  ASSERT_THAT(project.Faults(), IsEmpty());
  // An hour is far more than any file clock's resolution, so a rewrite of the untouched picture
  // would show as a changed time.
  const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(project.Path("out/pack/sun.svg"), longAgo);
  project.Write("levels/common/stage.yaml", "size: 6");
  // Takes away the source of a level that is already packed, so its output folder has to go on the
  // next run.
  fs::remove_all(project.Path("levels/901"));

  ASSERT_THAT(project.Faults(), IsEmpty());
  EXPECT_EQ(fs::last_write_time(project.Path("out/pack/sun.svg")), longAgo);
  EXPECT_EQ(project.Output("common/stage.yaml"), "size: 6");
  EXPECT_FALSE(fs::exists(project.Path("out/Levels/Level_901")));
}

TEST(PackTest, NamesTheSourceFileAndLineOfAFault) {
  const std::string texts = "resources/texts/more.yaml", scene = "levels/901/scene.yaml";
  const struct {
    std::string file, contents, fault;
  } cases[] = {
      {texts, Row("a") + Row("b", ""), ":2: 'b' has no Thai text"},
      {texts, Row("a", "Thai: ' '"), ":1: expected a text for Thai"},
      {texts, Row("a", "Thai: t, Dutch: d"), ":1: unknown language 'Dutch'"},
      {texts, Row("a", "Thai: 't {0}'"), ":1: expected the same placeholders in Thai"},
      {texts, Row("play"), ":1: duplicate key 'play', also at resources/texts/menu.yaml:1"},
      {"levels/901/texts.yaml", Row("question") + Row("hint"),
       ":1: every level needs the text 'tip'"},
      {"src/a.cpp", "\nLocalization::Get(\n  \"plya\");", ":3: unknown text key 'plya'"},
      {"src/a.cpp", "\nLoad(\"pack/owk\");", ":2: unknown pack picture 'owk'; did you mean owl?"},
      {"resources/pieces/a.yaml", "at: 0\nUILocalize: stop", ":2: unknown text key 'stop'"},
      {"resources/pieces/a.yaml", "at: [", ":1: not valid YAML"},
      {"resources/a.svg", Svg("\n<g>"), ":2: "},
      {"resources/a.svg", Svg(R"(<xi:include href="b.svg"/>)"), ":1: "},
      {"resources/a.svg", Svg(R"(
<circle r="2" fill="red" opacity=".5"/>)"),
       ":2: expected fill-opacity in place of opacity"},
      {"resources/UI/a.yaml", "at: 0\nsiez: 1", ":2: unknown key 'siez'"},
      {"levels/common/stage.yaml", "at: 0\nsize: big", ":2: expected a number"},
      {scene, "Level_901:\n  textKey: moo", ":2: unknown text key 'moo'"},
      {scene, "Level_950: {}", ":1: expected the component Level_901 on the root"},
      {scene, "Level_901:\n  IDQuestion: 7", ":2: expected 901 or nothing for 'IDQuestion'"},
  };
  for (const auto& [file, contents, fault] : cases) {
    // A new project for each case keeps one case's fault out of the next.
    Project project;
    project.Write(file, contents);
    // ElementsAre with one matcher demands exactly one fault, so a mistake must not set off
    // further messages.
    EXPECT_THAT(project.Faults(), ElementsAre(StartsWith(file + fault)));
  }
}

TEST(PackTest, ReportsEveryFaultyFileInOneRun) {
  Project project;
  fs::remove(project.Path("levels/901/walkthrough.play"));
  fs::remove(project.Path("levels/950/scene.yaml"));
  // 9 is not accepted as a level's number. The folder also lacks the other level files, but only
  // the one fault about its name is expected.
  project.Write("levels/9/scene.yaml", "");
  project.Write("resources/a.yaml", "siez: 1");
  EXPECT_THAT(project.Faults(), testing::UnorderedElementsAre(
                                    StartsWith("levels/901/walkthrough.play:1: every level needs"),
                                    StartsWith("levels/950/scene.yaml:1: every level needs"),
                                    StartsWith("levels/9/:1: expected a level's number"),
                                    StartsWith("resources/a.yaml:1: unknown key")));
}

}  // namespace
