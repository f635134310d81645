#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Overlay.h"
#include "engine/widgets/walk/DrawScene.h"
#include "tests/support/WidgetTest.h"

using SceneWalkTest = WidgetTest;

TEST_F(SceneWalkTest, AWorldUnitIs200CanvasUnitsOnEveryScreen) {
  const std::pair<Vec2, Vec2> screenAndCanvas[] = {
      {{720, 1280}, {720, 1280}}, {{1080, 2400}, {720, 1600}}, {{1536, 2048}, {960, 1280}}};
  for (const auto& [screen, size] : screenAndCanvas) {
    settings.screenSize = screen;
    SetUp();
    EXPECT_THAT(canvas->Size(), IsAbout(size.x, size.y));
    EXPECT_THAT(Make<Image>({10, 10}, {200, -400})->Position(), IsAbout(1, -2));
    EXPECT_THAT(OnScreen(size / 2.f), IsAbout(screen.x, screen.y));
  }
}

TEST_F(SceneWalkTest, ACanvasIsSeenThroughItsOwnCamera) {
  Camera* far = Node::Create("far")->Add<Camera>();
  far->SetPosition({50, 50});
  Canvas* popups = Node::Create("popups")->Add<Canvas>();
  popups->worldCamera = far;
  Image* image = Make<Image>({50, 50}, {100, 0}, popups);
  Step();
  EXPECT_GT(image->Position().x, 50);
  EXPECT_EQ(HitAt({100, 0}), image);
  EXPECT_THAT(Items().at(0).toScreen.origin, IsAbout(460, 640));
}

TEST_F(SceneWalkTest, DrawingAndTouchingFollowLayerThenOrderThenTree) {
  Image* top = Make<Image>();
  top->node()->Add<Canvas>()->sortingLayer = SortingLayer::GUI;
  Image* lifted = Make<Image>();
  lifted->node()->Add<Canvas>()->sortingOrder = 99;
  Image* parent = Make<Image>();
  Image* child = Make<Image>({100, 100}, {0, 0}, parent);

  for (Image* expected : {top, lifted, child, parent}) {
    expected->color = {1, 0, 0};
    EXPECT_EQ(Items().back().tint, expected->color);
    EXPECT_EQ(HitAt({0, 0}), expected);
    expected->SetActive(false);
  }
  EXPECT_EQ(HitAt({0, 0}), nullptr);
}

TEST_F(SceneWalkTest, WhatCannotBeSeenIsNotListed) {
  Make<Image>()->SetEnabled(false);
  Make<Image>()->color.a = 0;
  Make<Image>()->SetLocalScale(0);
  Make<Image>()->fillAmount = 0;
  Make<Image>({100, 100}, {500, 0});
  Make<Image>()->node()->Add<CanvasGroup>()->alpha = 0;
  Make<Image>({100, 100}, {200, 0}, Make<Mask>());
  Make<Image>({100, 100}, {0, 0}, Node::Create("no canvas"));
  Make<HitArea>();
  EXPECT_TRUE(Items().empty());
}

TEST_F(SceneWalkTest, GroupsMultiplyAndCanLetTouchesThrough) {
  Image* behind = Make<Image>();
  CanvasGroup* outer = Make<CanvasGroup>();
  Make<Image>({100, 100}, {0, 0}, outer)->node()->Add<CanvasGroup>()->alpha = 0.5f;
  outer->alpha = 0.5f;
  outer->blocksRaycasts = false;
  EXPECT_EQ(Items().at(1).tint.a, 0.25f);
  EXPECT_EQ(HitAt({0, 0}), behind);
}

TEST_F(SceneWalkTest, MasksClipPicturesAndTouches) {
  Mask* card = Make<Mask>({200, 200});
  card->radius = 40;
  Image* wide = Make<Image>({400, 400}, {0, 0}, card);
  Make<Image>({400, 400}, {0, 0}, Make<Mask>({100, 20}, {100, 0}, card));

  EXPECT_THAT(Items().at(0).clip->rect.Size(), IsAbout(200, 200));
  EXPECT_THAT(Items().at(1).clip->rect.Size(), IsAbout(50, 20));
  EXPECT_EQ(HitAt({0, 95}), wide);
  EXPECT_EQ(HitAt({95, 95}), nullptr) << "the round corner";
  EXPECT_EQ(HitAt({120, 0}), nullptr);
}

TEST_F(SceneWalkTest, ATouchFollowsTurnsAndPadding) {
  Image* bar = Make<Image>({200, 20});
  bar->SetLocalAngle(90);
  EXPECT_EQ(HitAt({0, 90}), bar);
  EXPECT_EQ(HitAt({25, 0}), nullptr);
  bar->hitPadding = {0, 20};
  EXPECT_EQ(HitAt({25, 0}), bar);
  bar->raycastTarget = false;
  EXPECT_EQ(HitAt({0, 0}), nullptr);
}

TEST_F(SceneWalkTest, TheOverlayIsOnTopUntilItsOwnerGoes) {
  Make<Image>();
  auto owner = std::make_unique<Object>();
  Overlay::OnDraw().AddListener(owner.get(), [](Painter& painter) {
    painter.Add({EllipseShape{{{0, 0}, {9, 9}}}});
  });
  EXPECT_TRUE(std::holds_alternative<EllipseShape>(Items().at(1).shape));
  owner.reset();
  EXPECT_EQ(Items().size(), 1u);
}

// A panel that grows into place, faded in as it does, is listed ahead at its final size once, and
// what it shows meanwhile is unchanged.
TEST_F(SceneWalkTest, WhatIsDrawnAheadIsListedAtItsScaleOnce) {
  Image* panel = Make<Image>({100, 100}, {40, 0});
  Make<Image>({50, 50}, {20, 0}, panel);
  panel->node()->Add<CanvasGroup>()->alpha = 0.5f;
  panel->SetLocalScale(0.25f);
  const std::vector<DrawItem> growing = Items();
  ASSERT_EQ(growing.size(), 2);

  DrawAhead(*panel->node(), Vec2(1));
  const DrawList frame = engine->Draw();
  EXPECT_EQ(frame.items, growing);
  ASSERT_EQ(frame.ahead.size(), 2);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_THAT(Vec2(glm::length(frame.ahead[i].toScreen.xAxis), 0),
                IsAbout(4 * glm::length(growing[i].toScreen.xAxis), 0));
    EXPECT_EQ(frame.ahead[i].tint.a, 1);
  }
  EXPECT_THAT(frame.ahead[1].toScreen.origin - frame.ahead[0].toScreen.origin,
              IsAbout(4 * (growing[1].toScreen.origin - growing[0].toScreen.origin).x,
                      4 * (growing[1].toScreen.origin - growing[0].toScreen.origin).y));
  EXPECT_TRUE(engine->Draw().ahead.empty());

  DrawAhead(*panel->node(), Vec2(1));
  panel->node()->Destroy();
  Step();
  EXPECT_TRUE(engine->Draw().ahead.empty());
}

// A scene built apart and never woken is listed ahead as its copy in the running scene draws it on
// its first frame: pictures that take their own size on waking have it, and what is hidden or
// switched off is left out.
TEST_F(SceneWalkTest, AScenePutAsideIsListedAheadAsItWillDrawOnceBuilt) {
  WriteResource("Levels/Hill/sun.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'/>");
  WriteResource("Levels/Hill/scene.yaml",
                "children:\n"
                "  - {name: sun, at: [50, 20], Image: sun}\n"
                "  - {name: box, size: 60, Image: {enabled: false}}\n"
                "  - {name: hidden, size: 40, active: false, Image: {}}\n"
                "  - {name: card, size: [200, 100], angle: 30, Image: {radius: 8},\n"
                "     children: [{name: spot, size: 20, Image: {ellipse: true}}]}\n");
  const Template scene = Template::Load("Levels/Hill");
  Node* parent = Make<Image>({300, 300}, {-40, 10})->node();
  const size_t nodesBefore = Scene::Roots().size();
  DrawAheadAsleep(scene.BuildAsleep().Root(), *parent, Vec2(0.9f));
  EXPECT_EQ(Scene::Roots().size(), nodesBefore);
  const std::vector<DrawItem> ahead = engine->Draw().ahead;
  EXPECT_TRUE(engine->Draw().ahead.empty());

  Node* built = scene.Instantiate(parent);
  built->SetLocalScale(0.9f);
  Step();
  std::vector<DrawItem> shown = Items();
  shown.erase(shown.begin());  // The parent's own box.
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(ahead, shown);
}

// A tree that grows into place as it wakes is listed ahead in its first pose and at rest, and is
// left as it was: once awake, its first frame and its frame at rest are those two.
TEST_F(SceneWalkTest, ATreeThatGrowsAsItWakesIsListedInItsFirstPoseAndAtRest) {
  WriteResource("UI/Grow.yaml",
                "Animator:\n"
                "  play: grow\n"
                "  clips: {grow: {panel.scale: {0: 0.8, 0.2: 1}, panel/dot.dy: {0: 30, 0.2: 0}}}\n"
                "children:\n"
                "  - {name: panel, size: 200, Image: {},\n"
                "     children: [{name: dot, at: [0, 50], size: 20, Image: {ellipse: true}}]}\n");
  Node* parent = Make<Image>({400, 400})->node();
  Node* asleep = Template::Load("UI/Grow").InstantiateAsleep(parent);
  Node* panel = asleep->Find("panel");
  DrawAheadAsleep(*asleep, *parent, Vec2(1));
  const std::vector<DrawItem> ahead = engine->Draw().ahead;
  EXPECT_EQ(panel->LocalScale(), Vec2(1));
  EXPECT_EQ(panel->Find("dot")->LocalPosition(), Vec2(0, 50));

  asleep->SetActive(true);
  std::vector<DrawItem> shown = Items();
  shown.erase(shown.begin());  // The parent's own box.
  ASSERT_EQ(shown.size(), 2);
  ASSERT_EQ(ahead.size(), 4);
  // The offset only moves the dot, so the dot is listed where it rests.
  EXPECT_EQ(ahead[0], shown[0]);
  EXPECT_EQ(ahead[1].toScreen.xAxis, shown[1].toScreen.xAxis);
  RunFor(0.3f);
  shown = Items();
  shown.erase(shown.begin());
  EXPECT_EQ(std::vector(ahead.begin() + 2, ahead.end()), shown);
}

// A dialog on a canvas of its own is listed ahead placed as its canvas will place it on waking.
TEST_F(SceneWalkTest, ATreeOnACanvasOfItsOwnIsListedAheadWhereItWillWake) {
  WriteResource("UI/Note.yaml",
                "Canvas: {referenceResolution: [360, 640]}\n"
                "children: [{name: card, at: [30, -40], size: [200, 100], Image: {radius: 8}}]\n");
  Node* asleep = Template::Load("UI/Note").InstantiateAsleep(nullptr);
  const std::vector<DrawItem> before = Items();
  DrawAheadAsleepRoot(*asleep);
  const std::vector<DrawItem> ahead = engine->Draw().ahead;
  asleep->SetActive(true);
  std::vector<DrawItem> shown = Items();
  shown.erase(shown.begin(), shown.begin() + before.size());
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(ahead, shown);
}

// What a scene holds switched off, faded out, disabled or clear is listed ahead a few graphics to a
// list, as it draws once shown: a picture that takes its own size on waking has it, and what shows
// already is left out.
TEST_F(SceneWalkTest, WhatASceneHoldsHiddenIsListedAheadAsItDrawsOnceShown) {
  WriteResource("Levels/Hill/sun.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'/>");
  std::string yaml =
      "children:\n"
      "  - {name: sun, at: [50, 20], Image: sun}\n"
      "  - {name: night, active: false, children: [{name: moon, at: [-30, 0], Image: sun},\n"
      "     {name: cloud, active: false, size: 20, Image: {}}]}\n"
      "  - {name: mist, size: 40, CanvasGroup: {alpha: 0}, Image: {}}\n"
      "  - {name: off, size: 30, Image: {enabled: false}}\n"
      "  - {name: glow, size: 30, Image: {color: '#FFFFFF00'}}\n";
  for (int i = 0; i < 9; ++i) {
    yaml += fmt::format("  - {{name: dot{}, at: [{}, -50], size: 5, active: false, Image: {{}}}}\n",
                        i, 10 * i);
  }
  WriteResource("Levels/Hill/scene.yaml", yaml);
  Node* parent = Make<Image>({300, 300}, {-40, 10})->node();
  Node* scene = Template::Load("Levels/Hill").Instantiate(parent);
  Step();

  DrawAheadHidden(*scene);
  std::vector<DrawItem> ahead = engine->Draw().ahead;
  EXPECT_EQ(ahead.size(), 8);
  for (const DrawItem& item : engine->Draw().ahead) ahead.push_back(item);
  EXPECT_TRUE(engine->Draw().ahead.empty());

  for (Node* node : scene->Children()) node->SetActive(true);
  scene->Find("night/cloud")->SetActive(true);
  scene->Find("mist")->Get<CanvasGroup>()->alpha = 1;
  scene->Find("off")->Get<Image>()->SetEnabled(true);
  scene->Find("glow")->Get<Image>()->color.a = 1;
  Step();
  std::vector<DrawItem> shown = Items();
  shown.erase(shown.begin(), shown.begin() + 2);  // The parent's box and the sun.
  ASSERT_EQ(shown.size(), 14);
  EXPECT_EQ(ahead, shown);
}

// A picture that a script will swap in is listed ahead a little larger than the largest image
// that shows one of its native size shows it, so that the frame which swaps it in wants a size no
// larger; one of a size that no image shows is listed at its own size.
TEST_F(SceneWalkTest, APictureHeldForLaterIsListedAsTheLargestImageOfALikePictureShowsIt) {
  const auto svg = [](int width, int height) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'/>", width,
                       height);
  };
  WriteResource("Levels/Hill/awake.svg", svg(100, 100));
  WriteResource("Levels/Hill/asleep.svg", svg(102, 98));
  WriteResource("Levels/Hill/sun.svg", svg(300, 300));
  WriteResource("Levels/Hill/banner.svg", svg(200, 50));
  Node* level = Make<Image>({600, 600})->node();
  Image* small = Make<Image>({50, 50}, {-100, 0}, level->Get<Image>());
  Image* cat = Make<Image>({240, 240}, {100, 40}, level->Get<Image>());
  Make<Image>({400, 400}, {0, 0}, level->Get<Image>())->sprite = Sprite::Load("Levels/Hill/sun");
  for (Image* image : {small, cat}) image->sprite = Sprite::Load("Levels/Hill/awake");
  const Sprite asleep = Sprite::Load("Levels/Hill/asleep");
  const Sprite banner = Sprite::Load("Levels/Hill/banner");

  DrawAheadPictures(*level, {asleep, banner});
  const std::vector<DrawItem> ahead = engine->Draw().ahead;
  ASSERT_EQ(ahead.size(), 2);
  cat->sprite = asleep;
  const std::vector<DrawItem> items = Items();
  const DrawItem& shown = items.at(2);
  const auto width = [](const DrawItem& item) {
    return item.toScreen.Bounds(std::get<PictureShape>(item.shape).rect).Size().x;
  };
  EXPECT_EQ(std::get<PictureShape>(shown.shape).sprite, asleep);
  EXPECT_THAT(ahead[0].toScreen.origin, IsAbout(shown.toScreen.origin.x, shown.toScreen.origin.y));
  EXPECT_THAT(Vec2(width(ahead[0]), 0), IsAbout(1.05f * width(shown), 0));
  const DrawItem& box = items.front();
  const float levelWidth = box.toScreen.Bounds(std::get<BoxShape>(box.shape).rect).Size().x;
  EXPECT_THAT(Vec2(width(ahead[1]), 0), IsAbout(levelWidth * 200 / 600, 0));
}
