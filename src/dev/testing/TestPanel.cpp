#include "dev/testing/TestPanel.h"

#include <map>

#include "engine/base/RunState.h"
#include "engine/templates/Template.h"

REGISTER_COMPONENT(TestPanel);

namespace {

constexpr size_t kLinesShown = 7;

struct Built {
  std::map<std::string, Ref<Node>> byName;
};

}  // namespace

void TestPanel::Open(const std::string& name) {
  auto& panels = RunState<Built>().byName;
  if (!panels.contains(name))
    panels.emplace(name, Template::Load("TestPanels/" + name).Instantiate());
  for (const auto& [known, panel] : panels) panel->SetActive(known == name);
}

void TestPanel::Update() {
  std::string text;
  // The newest on top, where it is never cut off.
  for (const LogLine& line : history_.Lines(kLinesShown)) {
    text.insert(0, fmt::format("{:.1f}   {}\n", line.seconds, line.text));
  }
  latestLines->text = text;
}
