/*
 * Starts the game from the command line. The options fill a HostSettings, Completed adds what they
 * leave out, and RunInWindow gets the result together with Boot, which it needs to bring up the
 * engine. Problems travel as exceptions, and main alone turns them into messages and exit codes.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "device/ControlTips.h"
#include "device/Device.h"
#include "engine/base/LogFile.h"
#include "engine/base/LogPrinter.h"
#include "engine/host/ScreenSize.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/window/Desktop.h"
#include "engine/window/RunInWindow.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr const char* kLogFile = "log.txt";  // In the data folder.

// With XDG_DATA_HOME=/data this gives /data/sideways. A relative or empty value is passed over in
// favour of HOME, and without HOME the path stays relative to the working directory until
// Completed makes it absolute.
fs::path DefaultDataDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "sideways";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/sideways";
}

// The options write through these references while main parses, so both targets must outlive
// app.parse.
void DeclareOptions(CLI::App& app, HostSettings& settings, bool& verbose) {
  const auto readScreen = [&settings](const std::string& text) {
    try {
      settings.screenSize = ParseScreenSize(text);
    } catch (const std::invalid_argument& error) {
      // CLI11's ValidationError is a ParseError, so a bad size ends in main as kBadUsage with the
      // help text. Let through as it is, the error would end as kFailed.
      throw CLI::ValidationError("--screen", error.what());
    }
  };
  app.add_option("--data-dir", settings.dataDir, "Where progress is kept: $XDG_DATA_HOME/sideways")
      ->type_name("DIR");
  app.add_option_function<std::string>("--screen", readScreen, "The phone's screen: 720x1280")
      ->type_name("WxH");
  app.add_flag("--offline", settings.offline, "Flight mode: nothing is sent or fetched");
  app.add_flag("--developer", settings.developer, "Run as a developer build");
  app.add_flag("--verbose", verbose, "Show the whole log here, not only its errors");
}

// Adds what does not come from the options.
HostSettings Completed(HostSettings settings) {
  settings.resourceDir = FindResourceFolder();
  if (settings.dataDir.empty()) settings.dataDir = DefaultDataDir();
  settings.dataDir = fs::absolute(settings.dataDir);
  std::error_code ignored;  // The first save that fails says so, and the game plays on.
  fs::create_directories(settings.dataDir, ignored);
  settings.language = Desktop::Language();
  settings.seed = std::random_device()();
  settings.sound = true;
  return settings;
}

void Boot(Engine& engine) {
  device::Install();
  engine.Boot("Main");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("A game of trick puzzles.", "sideways");
  HostSettings settings;
  bool verbose = false;
  DeclareOptions(app, settings, verbose);
  try {
    app.parse(argc, argv);
    const HostSettings host = Completed(settings);
    // Both logs are locals of the try block, so they last for the whole run and are gone before a
    // handler below prints. The file comes after Completed, which settles the data folder and
    // tries to create it.
    const LogPrinter printer(verbose ? LogLevel::Info : LogLevel::Error);
    const LogFile file(fs::path(host.dataDir) / kLogFile);
    return RunInWindow(host, Boot, device::ControlTip);
  } catch (const CLI::CallForHelp& help) {
    // CallForHelp is itself a ParseError, so it has to be caught first. Otherwise a request for
    // help would count as bad usage.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "sideways: {}\n\n{}", error.what(), app.help());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "sideways: {}\n", error.what());
    return kFailed;
  }
}
