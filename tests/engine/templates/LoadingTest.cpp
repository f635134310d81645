#include <fmt/format.h>

#include "tests/engine/templates/Samples.h"

namespace {

// A scene of `children` nodes, each named after `tag`.
std::string Crowd(const std::string& tag, int children) {
  std::string yaml = "children:\n";
  for (int i = 0; i < children; ++i) yaml += fmt::format("  - {{name: {}{}}}\n", tag, i);
  return yaml;
}

std::string FirstChildName(std::string_view path) {
  return Template::Load(path).Instantiate()->Children().front()->name;
}

// Scenes are kept only up to a budget, so the least recently used are read again from their
// files, while one in use all along is not. Each scene here builds on a shared base.
TEST_F(TemplateTest, TheLeastRecentlyUsedScenesAreReadAgain) {
  constexpr int kScenes = 40, kChildren = 1000;
  WriteResource("ground.yaml", "children: [{name: soil}]");
  for (int i = 0; i < kScenes; ++i) {
    WriteResource(fmt::format("Levels/Crowd{}/scene.yaml", i),
                  "base: ground\n" + Crowd("old", kChildren));
  }
  EXPECT_EQ(FirstChildName("Levels/Crowd0"), "soil");
  WriteResource("Levels/Crowd0/scene.yaml", Crowd("new", 1));
  WriteResource("ground.yaml", "children: [{name: clay}]");
  for (int i = 1; i < kScenes; ++i) {
    const Node* root = Template::Load(fmt::format("Levels/Crowd{}", i)).Instantiate();
    EXPECT_EQ(root->Children().size(), kChildren + 1u);
    EXPECT_EQ(root->Children().front()->name, "soil");
  }
  EXPECT_EQ(FirstChildName("Levels/Crowd0"), "new0");
  EXPECT_EQ(FirstChildName(fmt::format("Levels/Crowd{}", kScenes - 1)), "soil");
}

}  // namespace
