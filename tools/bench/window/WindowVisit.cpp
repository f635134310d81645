#include "tools/bench/window/WindowVisit.h"

#include <fmt/chrono.h>

#include <ctime>
#include <filesystem>

#include "engine/draw/raster/PixelMark.h"
#include "tools/bench/Measures.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/script/Target.h"

namespace {

const std::string kPastTheLogo = "wait 6";
const std::string kBetweenClicks = "wait 2";
// What may open by itself on the way; each has a Close button.
const std::string kInterruptions[] = {"DailyRewardPanel", "RateBox", "RewardLuckyBox"};

// The window's calendar, so that the same things open by themselves in both.
std::string Now() { return fmt::format("{:%Y-%m-%dT%H:%M}", fmt::gmtime(std::time(nullptr))); }

}  // namespace

void WindowVisit::Tap(Playtest& game, const std::string& name) {
  clicks_.push_back(Target{.name = name}.Locate(nullptr));
  game.Run("tap " + name + "\n" + kBetweenClicks);
  CloseInterruptions(game);
}

void WindowVisit::CloseInterruptions(Playtest& game) {
  for (const std::string& box : kInterruptions) {
    if (game.State("open").ends_with(box)) Tap(game, box + "/Close");
  }
}

WindowVisit::WindowVisit(int level, const std::vector<std::string>& taps) {
  Playtest({.level = level, .screen = kBenchScreen, .clock = Now(), .dataDir = data_.Path()})
      .Finish();

  // On a copy, so that the window finds the folder as it was left.
  const TempFolder rehearsal;
  std::filesystem::copy(
      data_.Path(), rehearsal.Path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  Playtest game({.screen = kBenchScreen, .clock = Now(), .dataDir = rehearsal.Path()});
  game.Run(kPastTheLogo);
  CloseInterruptions(game);
  for (const std::string& name : taps) Tap(game, name);
  const DrawList frame = game.engine().Draw();
  const std::vector<PixelMark> marks = MarksOf(frame, frame.screenSize);
  double area = 0;
  for (const PixelMark& mark : marks) area += mark.bounds.Size().x * mark.bounds.Size().y;
  pictures_ = int(marks.size());
  pictureArea_ = marks.empty() ? 0 : area / marks.size();
  game.Finish();
}
