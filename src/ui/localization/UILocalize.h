#pragma once

#include <string>

#include "engine/scene/Node.h"

class LocalizeBehaviour : public Component {
 public:
  // Reads the text again, in the current language.
  virtual void OnLocalize() = 0;
};

// Keeps the label on its node in the current language. In a scene, `say: KEY` adds it and the
// label.
class UILocalize : public LocalizeBehaviour {
 public:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnLocalize() override;

  // Writes to the label, or to the input field that shows through it. An empty text is ignored.
  void SetValue(const std::string& value);

  std::string key;  // Left empty, the label's own text is taken for it.

  SCENE_FIELDS(key);

 private:
  bool mStarted_ = false;
};

// Puts the labels of a tree that has not woken in the current language, as they will be once it
// starts, so that what it will show can be drawn ahead.
void LocalizeAsleep(Node& root);
