#pragma once

#include "engine/controls/PointerRelay.h"
#include "engine/input/InputFeed.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "tests/support/EngineTest.h"

// An engine with one canvas, whose units on a 720 x 1280 screen are screen pixels.
class TouchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = Node::Create("canvas");
    canvas->Add<Canvas>();
  }

  // A visible square around a point of the screen.
  Node* Box(const std::string& name, Vec2 centre, float size = 100, Node* parent = nullptr) {
    Node* node = Node::Create(name, parent ? parent : canvas);
    node->SetSize(Vec2(size));
    node->SetPosition(centre);
    node->Add<Image>();
    return node;
  }

  // Gives `node` a relay that writes each of its events but `drag` into the record.
  PointerRelay* Listen(Node* node) {
    auto* relay = node->Add<PointerRelay>();
    for (auto [name, event] : {std::pair{"enter", &relay->enter},
                               {"down", &relay->down},
                               {"begin", &relay->beginDrag},
                               {"up", &relay->up},
                               {"click", &relay->click},
                               {"end", &relay->endDrag},
                               {"exit", &relay->exit}}) {
      event->AddListener(
          node, [this, word = name] { heard_ += (heard_.empty() ? "" : " ") + std::string(word); });
    }
    return relay;
  }
  // The events since the last call, with spaces between them.
  std::string Heard() { return std::exchange(heard_, {}); }

  // Each takes one frame.
  void Down(int finger, Vec2 point) { InputFeed::FingerDown(finger, point), Step(); }
  void Move(int finger, Vec2 point) { InputFeed::FingerMove(finger, point), Step(); }
  void Up(int finger) { InputFeed::FingerUp(finger), Step(); }
  void Tap(Vec2 point) { Down(0, point), Up(0); }

  Node* canvas = nullptr;

 private:
  std::string heard_;
};
