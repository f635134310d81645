#pragma once

#include "dev/panel/DevGUIRenderer.h"
#include "dev/panel/DevelopeButtonRegister.h"
#include "engine/host/StartHook.h"
#include "tests/support/TouchTest.h"

using namespace Wendrel::Develope;

// A developer build with none of the game running, on a screen of one pixel to the panel's unit.
class DevTest : public TouchTest {
 protected:
  static constexpr float kHeight = 1138;

  // Registers items from within a test.
  struct Items : DevelopeButtonRegister {
    void Init() override {}
    std::string foldRoot() const override { return folder; }
    std::string folder;
  };

  DevTest() {
    UseGameResources();
    settings.developer = true;
    settings.screenSize = {640, kHeight};
  }

  void SetUp() override {
    TouchTest::SetUp();
    StartHook::Run(StartHook::When::BeforeSceneLoad);
    StartHook::Run(StartHook::When::AfterSceneLoad);
    Step();
  }

  void Press(Key key) {
    InputFeed::KeyDown(key);
    InputFeed::KeyUp(key);
    Step(3);
  }

  // Where the panel's item of that index is on the screen, before any scrolling.
  static Vec2 Cell(int index) { return {index / 15 * 210 + 100, kHeight - 125 - index % 15 * 60}; }
  void TapCell(int index) { Tap(Cell(index)), Step(); }

  void Swipe(Vec2 from, Vec2 by) {
    Down(0, from);
    for (int i = 1; i <= 10; ++i) Move(0, from + by * (i / 10.f));
    Up(0), Step();
  }
};
