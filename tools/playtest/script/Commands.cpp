/*
 * Carries out one parsed script line. RunCommand looks its first word up in kCommands, checks the
 * number of arguments against that row and calls the row's function with a Call, which reads
 * arguments as numbers, fingers or points on demand. The same rows give the help text, so a new
 * command needs only a new row. Failures leave as exceptions: std::invalid_argument for a
 * malformed line, std::runtime_error for something that does not hold or cannot be done.
 */
#include "tools/playtest/script/Commands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/draw/Screenshot.h"
#include "engine/host/Application.h"
#include "tools/playtest/GameProbe.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/script/Target.h"
#include "tools/playtest/script/Tree.h"
#include "ui/localization/Localization.h"

namespace {

// A command's line, read as the things that its arguments stand for.
struct Call {
  // Both are references, so a Call must not outlive the command that it was made for.
  Playtest& game;
  const ScriptLine& line;

  const std::string& Word(size_t at) const { return line.arguments.at(at); }
  float Number(size_t at, float min, float max) const { return ParseNumber(Word(at), min, max); }
  float Seconds(size_t at) const {
    // A duration is an optional last argument, and without it a gesture takes kDragSeconds.
    return at < line.arguments.size() ? Number(at, 0, 1'000'000) : Player::kDragSeconds;
  }
  int Finger() const { return ParseWhole(Word(0), 0, 99); }
  // Looked up anew for each command, in the level that runs at that moment, so a script may name
  // things that appear later.
  Vec2 Point(size_t at) const { return Target::Parse(Word(at)).Locate(GameProbe::RunningLevel()); }
  // For what needs a game that still runs.
  Player& Hand() const {
    // Commands that touch the phone come through here. "wait", "state" and "expect" do not, so a
    // script can still check the state after the game has quit.
    if (Application::QuitRequest()) throw std::runtime_error("the game has quit");
    return game.player();
  }
};

std::string StateLine() {
  std::string line;
  for (const auto& [key, value] : GameProbe::State()) {
    line += fmt::format("{}{}={}", line.empty() ? "" : " ", key, value);
  }
  return line;
}

void Expect(const Call& call) {
  for (const std::string& wish : call.line.arguments) {
    // Splits at the first '=', so "a=b=c" expects the value "b=c" of key "a".
    const size_t equals = wish.find('=');
    if (equals == wish.npos) throw std::invalid_argument("expected KEY=VALUE, not '" + wish + "'");
    // Compared as text, so the value has to be written just as "state" prints it.
    if (call.game.State(wish.substr(0, equals)) != wish.substr(equals + 1)) {
      throw std::runtime_error(fmt::format("expected {}, but the state is {}", wish, StateLine()));
    }
  }
}

void Shot(const Call& call) {
  // Made absolute so that a bare file name has a parent folder to create too.
  const std::filesystem::path path = std::filesystem::absolute(call.Word(0));
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // The flush makes a failed write show in the check below. Left to the destructor, it would pass
  // in silence.
  file << Screenshot::EncodePng(Screenshot::Render(call.game.engine().Draw())) << std::flush;
  if (!file) throw std::runtime_error("the file cannot be written");
}

void PressKey(const Call& call) {
  const std::optional<Key> key = KeyNamed(call.Word(0));
  if (!key) throw std::invalid_argument("there is no such key");
  call.Hand().Press(*key);
}

// For an answer that is a word of the player's language, such as a name in the question.
void SayText(const Call& call) {
  const std::string& key = call.Word(0);
  const std::string text = Localization::Get(key);
  // Getting the key itself back is taken to mean that it is unknown, so an entry whose text equals
  // its key is refused as well.
  if (text == key) throw std::invalid_argument("the language table has no such key");
  call.Hand().Type(text);
}

void Tilt(const Call& call) {
  const auto axis = [&](size_t at) { return call.Number(at, -100, 100); };
  call.Hand().Tilt({axis(0), axis(1), axis(2)});
}

void SetVolume(const Call& call) {
  GameProbe::SetVolume(call.Number(0, 0, 1));
  // Steps a frame so that the game has run with the new volume before the next command.
  call.game.StepFrame();
}

struct Command {
  std::string_view form;
  // Both ends are allowed.
  size_t fewest, most;  // Arguments.
  void (*run)(const Call&);

  // For a form without arguments, such as "shake", find gives npos and the whole form is the name.
  std::string_view Name() const { return form.substr(0, form.find(' ')); }
};

constexpr size_t kAny = SIZE_MAX;
// The functions index arguments by position, relying on the smallest count in their row. "type"
// takes the raw rest of the line instead, so quotes and inner blanks arrive as written, and with
// no arguments it types an empty text.
constexpr Command kCommands[] = {
    {"wait SECONDS", 1, 1, [](const Call& c) { c.game.player().Wait(c.Seconds(0)); }},
    {"tap TARGET", 1, 1, [](const Call& c) { c.Hand().Tap(c.Point(0)); }},
    {"drag TARGET TARGET [SECONDS]", 2, 3,
     [](const Call& c) { c.Hand().Drag(c.Point(0), c.Point(1), c.Seconds(2)); }},
    {"pinch TARGET FACTOR", 2, 2,
     [](const Call& c) { c.Hand().Pinch(c.Point(0), c.Number(1, 0.01f, 100)); }},
    {"down FINGER TARGET", 2, 2, [](const Call& c) { c.Hand().Down(c.Finger(), c.Point(1)); }},
    {"move FINGER TARGET [SECONDS]", 2, 3,
     [](const Call& c) { c.Hand().Move(c.Finger(), c.Point(1), c.Seconds(2)); }},
    {"up FINGER", 1, 1, [](const Call& c) { c.Hand().Up(c.Finger()); }},
    {"shake", 0, 0, [](const Call& c) { c.Hand().Shake(); }},
    {"tilt X Y Z", 3, 3, Tilt},
    {"volume FRACTION", 1, 1, SetVolume},
    {"type TEXT", 0, kAny, [](const Call& c) { c.Hand().Type(c.line.rest); }},
    {"say KEY", 1, 1, SayText},
    {"key NAME", 1, 1, PressKey},
    {"shot FILE.png", 1, 1, Shot},
    {"tree", 0, 0, [](const Call& c) { c.game.out() << DescribeVisibleNodes() << std::flush; }},
    {"state", 0, 0, [](const Call& c) { c.game.out() << StateLine() << std::endl; }},
    {"expect KEY=VALUE ...", 1, kAny, Expect},
    {"monkey COUNT", 1, 1,
     [](const Call& c) { c.game.RunMonkey(ParseWhole(c.Word(0), 0, 100'000'000)); }},
};

}  // namespace

void RunCommand(Playtest& game, const ScriptLine& line) {
  // Names must match in full, and the first matching row wins.
  const auto command = std::ranges::find(kCommands, line.command, &Command::Name);
  if (command == std::end(kCommands)) throw std::invalid_argument("there is no such command");
  if (line.arguments.size() < command->fewest || line.arguments.size() > command->most) {
    throw std::invalid_argument(fmt::format("expected '{}'", command->form));
  }
  command->run({game, line});
}

std::string DescribeCommands() {
  std::string lines;
  for (const Command& command : kCommands) lines += fmt::format("  {}\n", command.form);
  return lines;
}
