// Runs a bare scene in the real window and logs the input that reaches it.
// Usage: window_probe RESOURCE_DIR DATA_DIR

#include "engine/audio/Audio.h"
#include "engine/base/LogPrinter.h"
#include "engine/controls/InputField.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/templates/Template.h"
#include "engine/window/RunInWindow.h"

namespace {

// The key Probe names the component registered below, so the two must be renamed together.
constexpr const char* kScene = R"(
Probe: {}
children:
  - {name: camera, tag: MainCamera, Camera: {orthographicSize: 640, background: "#FFF8EA"}}
  - name: canvas
    Canvas: {}
    children:
      - name: field
        at: [0, 500]
        size: [600, 120]
        Image: {}
        InputField: {}
        children: [{name: textComponent, fill: true, Text: ""}]
)";

// Polls the input every frame but logs a state only when its line differs from the last one of its
// kind. The remembered lines start empty, so the first frame logs all four.
class Probe : public Component {
  // This has to be read before the first Update, which overwrites the stored text with what the
  // field holds now.
  void Start() override { Debug::Info("started {}", PlayerPrefs::GetString("typed")); }

  void Update() override {
    ReportFingers();
    ReportMotion(Input::Acceleration());
    // Logged directly, because Report would swallow a second press as a repeat of the same line.
    if (Input::KeyPressed(Key::Escape)) Debug::Info("back");
    Report(volume_, fmt::format("volume {:.2f}", Audio::MasterVolume()));
    Report(text_, fmt::format("{} '{}'", field->IsFocused() ? "editing" : "field", field->text));
    PlayerPrefs::SetString("typed", field->text);  // Never saved but by pausing or quitting.
  }

  void OnApplicationPause(bool paused) override { Debug::Info("paused {}", paused); }

  // Positions are rounded to whole numbers, so smaller jitter logs nothing. Fingers at 100.4,200
  // and 300,50 give "fingers 100,200 300,50."; with none down the line is "fingers.".
  void ReportFingers() {
    const std::vector<Touch>& touches = Input::Touches();
    std::string line = "fingers";
    for (const Touch& touch : touches) {
      const Vec2 at = touch.position;
      if (touch.IsDown()) line += fmt::format(" {:.0f},{:.0f}", at.x, at.y);
    }
    Report(fingers_, line + ".");
  }

  // The first match wins, so the order ranks the states. A reading of (3, 2, 0) has a squared
  // length of 13 and is shaken, though its y alone would say upside down; (0.6, 0, 0) is tilted
  // right.
  void ReportMotion(Vec3 reading) {
    Report(motion_, glm::dot(reading, reading) >= 12 ? "shaken"
                    : reading.y >= 0.9f              ? "upside down"
                    : reading.x >= 0.5f              ? "tilted right"
                    : reading.x <= -0.5f             ? "tilted left"
                    : reading.y <= -0.99f            ? "upright"
                                                     : "turning");
  }

  static void Report(std::string& last, const std::string& line) {
    // The exchange stores the new line and hands back the old one for the comparison, so last is
    // up to date whether or not anything is logged.
    if (std::exchange(last, line) != line) Debug::Info("{}", line);
  }

  Ref<InputField> field;
  std::string fingers_, motion_, volume_, text_;

  SCENE_FIELDS(field);
};
REGISTER_COMPONENT(Probe);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  // Declared before the window runs so that it lives until RunInWindow returns.
  const LogPrinter log(LogLevel::Info);
  // The arguments change places here: the first is the resource folder, the second the data
  // folder.
  return RunInWindow({.dataDir = argv[2], .resourceDir = argv[1], .offline = true},
                     [](Engine&) { Template::Parse(kScene).Instantiate(); });
}
