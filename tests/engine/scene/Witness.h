#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

// Notes each step of its life cycle in a diary, as "a.Awake", and then does what the test asks.
struct Witness : Component {
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& step) {
    *diary += (diary->empty() ? "" : " ") + Name() + "." + step;
    if (on.contains(step)) on[step]();
  }

  std::string* diary = nullptr;
  std::map<std::string, std::function<void()>> on;
};

class WitnessTest : public EngineTest {
 protected:
  Witness* AddWitness(const std::string& name, Node* parent = nullptr, bool active = true) {
    auto witness = std::make_unique<Witness>();
    witness->diary = &diary_;
    return static_cast<Witness*>(Node::Create(name, parent, active)->Attach(std::move(witness)));
  }
  // The entries since the last call.
  std::string TakeDiary() { return std::exchange(diary_, {}); }

 private:
  std::string diary_;
};
