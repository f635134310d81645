#include "engine/templates/SpritesShown.h"
#include "tests/engine/templates/Samples.h"

namespace {

std::vector<std::string> PathsOf(const std::vector<Sprite>& sprites) {
  std::vector<std::string> paths;
  for (const Sprite& sprite : sprites) paths.emplace_back(sprite.Path());
  return paths;
}

// Each image's picture is looked for beside the file that names it, then from the top; the
// pictures of other fields are for scripts to show later.
TEST_F(TemplateTest, TheSpritesShownAreThoseOfTheImagesOfTheSceneAndItsBases) {
  for (const char* path : {"backdrops/sky", "Levels/Hill/sun", "Levels/Hill/grass", "pack/owl"})
    WritePicture(path);
  WriteResource("backdrops/sky.yaml", "children: [{name: sky, Image: sky}]");
  WriteResource(
      "Levels/Hill/scene.yaml",
      "base: backdrops/sky\n"
      "children:\n"
      "  - {name: sun, Image: sun}\n"
      "  - {name: owl, Image: {sprite: pack/owl, shadow: true}}\n"
      "  - {name: again, Image: sun, children: [{name: hidden, Sample: {picture: grass}}]}\n");
  EXPECT_THAT(PathsOf(SpritesShown(Template::Load("Levels/Hill"))),
              testing::ElementsAre("backdrops/sky", "Levels/Hill/sun", "pack/owl"));
}

// Other fields' pictures, each once; what the images show, and words that name no picture, are
// left out.
TEST_F(TemplateTest, TheSpritesHeldAreThoseThatOtherFieldsName) {
  for (const char* path : {"Levels/Hill/sun", "Levels/Hill/moon", "Levels/Hill/star", "pack/owl"})
    WritePicture(path);
  WriteResource("Levels/Hill/scene.yaml",
                "children:\n"
                "  - {name: sun, Image: sun, Sample: {picture: moon}}\n"
                "  - {name: sky, Sample: {picture: sun, mood: Cross, count: 2}}\n"
                "  - {name: night, Sample: {picture: pack/owl}}\n"
                "  - {name: star, Sample: {picture: star}}\n");
  EXPECT_THAT(PathsOf(SpritesHeld(Template::Load("Levels/Hill"))),
              testing::ElementsAre("Levels/Hill/moon", "pack/owl", "Levels/Hill/star"));
}

}  // namespace
