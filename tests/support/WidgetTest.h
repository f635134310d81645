#pragma once

#include "engine/widgets/Canvas.h"
#include "engine/widgets/HitTest.h"
#include "tests/support/EngineTest.h"

// A main camera and a canvas like the game's, for widgets that are put together in code.
class WidgetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Node* eye = Node::Create("camera");
    eye->tag = "MainCamera";
    eye->Add<Camera>()->fitSize = Vec2(3.6f, 6.4f);
    canvas = Node::Create("canvas");
    canvas->Add<Canvas>();
  }

  // A new node with a T, under the canvas unless a parent is given.
  template <class T>
  T* Make(Vec2 size = {100, 100}, Vec2 at = {0, 0}, const SceneObject* parent = nullptr) {
    Node* node = Node::Create("widget", parent ? parent->node() : canvas);
    node->SetSize(size);
    node->SetLocalPosition(at);
    return node->Add<T>();
  }

  Vec2 OnScreen(Vec2 canvasPoint) { return LocalToScreen(canvas).Point(canvasPoint); }
  Graphic* HitAt(Vec2 canvasPoint) {
    return HitTest(OnScreen(canvasPoint), [](Graphic&) { return true; });
  }
  std::vector<DrawItem> Items() { return engine->Draw().items; }

  Node* canvas = nullptr;
};

MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << "is " << arg.x << ", " << arg.y;
  return glm::distance(arg, Vec2(x, y)) < 0.01f;
}
