/*
 * Builds scenes from inline YAML and touches them with finger 0. Each touch helper queues its
 * input and then steps a frame, so the widgets have reacted when it returns.
 */
#pragma once

#include "engine/controls/Button.h"
#include "engine/input/InputFeed.h"
#include "engine/templates/Template.h"
#include "tests/support/WidgetTest.h"

// Small scenes written inline, and a finger to touch them.
class UiTest : public WidgetTest {
 protected:
  static Node* Build(const std::string& yaml) { return Template::Parse(yaml).Instantiate(); }
  Node* BuildOnCanvas(const std::string& yaml) { return Template::Parse(yaml).Instantiate(canvas); }

  void FingerDown(const SceneObject* target) {
    InputFeed::FingerDown(0, LocalToScreen(target).origin);
    Step();
  }
  void FingerUp() {
    InputFeed::FingerUp(0);
    Step();
  }
  void Tap(const SceneObject* target) {
    FingerDown(target);
    FingerUp();
  }
};
