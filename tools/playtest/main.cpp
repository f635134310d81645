/*
 * Runs one script, from a file or the standard input, in one Playtest, and turns the outcome into
 * an exit code. The options are bound to variables in main, filled by the parse and then handed to
 * Play. Finished runs give 0, failures while playing 1, and a command line or option that makes no
 * sense 2, with the help text.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tools/playtest/Playtest.h"
#include "tools/playtest/script/Commands.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

void DeclareOptions(CLI::App& app, PlaytestOptions& options, std::string& script) {
  app.add_option("--level", options.level, "Go past the logo into Level_N")->type_name("N");
  app.add_option("--language", options.language, "English, Japanese, ...")->type_name("NAME");
  // The help quotes the default from the struct itself, which works because this runs before the
  // parse overwrites it.
  app.add_option("--screen", options.screen, "By default " + options.screen)->type_name("WxH");
  app.add_option("--seed", options.seed, "Of the game's and the monkey's dice")->type_name("N");
  app.add_option("--clock", options.clock, "By default " + options.clock)->type_name("TIME");
  app.add_option("--data-dir", options.dataDir, "By default a throw-away folder")->type_name("DIR");
  app.add_flag("--developer", options.developer, "Run as a developer build");
  app.add_flag("--verbose", options.verbose, "Show the log's info lines too");
  app.add_option("SCRIPT", script, "A file of commands, or - for the standard input")
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
  app.footer(
      "Commands:\n" + DescribeCommands() +
      "A TARGET is x,y in screenshot pixels, a field of the running level or a node's name,\n"
      "perhaps with an offset: 360,640  emojjis[2]  theSun+0,300");
}

void Play(const PlaytestOptions& options, const std::string& script) {
  const bool isFile = !script.empty() && script != "-";
  std::ifstream file;
  if (isFile) file.open(script);
  // A stream that was never opened still tests as good, so this fires only when opening a named
  // file failed.
  if (!file) throw UsageError("cannot read " + script);

  Playtest game(options);
  if (isFile) game.Run(file, script);
  if (script == "-") game.Run(std::cin, "stdin");
  // Reached without a script too, in which case no command has run. An exception from Run skips
  // it.
  game.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays the game by script, without a window, sound or network.", "playtest");
  PlaytestOptions options;
  std::string script;
  DeclareOptions(app, options, script);
  const auto refuse = [&](const std::exception& error) {
    std::cerr << "playtest: " << error.what() << "\n\n" << app.help();
    return kBadUsage;
  };
  try {
    app.parse(argc, argv);
    Play(options, script);
    return 0;
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return refuse(error);
  } catch (const UsageError& error) {
    return refuse(error);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << "\n";
    return kFailed;
  }
}
