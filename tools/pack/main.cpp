// Builds the game's resource tree from the source tree, and checks everything in it.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/storage/Files.h"
#include "tools/pack/packer/Pack.h"

namespace {

// A make rule, which tells the build when to run this again.
std::string DependencyRule(const std::string& target, const std::vector<std::string>& inputs) {
  const auto escaped = [](const std::string& path) {
    return CLI::detail::find_and_replace(path, " ", "\\ ");
  };
  std::string rule = escaped(target) + ":";
  // Each input goes on a line of its own, and the backslash before the line break keeps them all
  // in one rule.
  for (const std::string& input : inputs) rule += " \\\n  " + escaped(input);
  return rule + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  PackOptions options;
  std::string stamp;
  CLI::App app("Builds and checks the game's resource tree.");
  app.add_option("--source", options.sourceDir, "The project's folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--pictures", options.picturePack, "The picture pack's icons.json")->required();
  app.add_option("--output", options.outputDir, "The tree to build; other files in it are removed")
      ->required();
  app.add_option("--stamp", stamp, "Written on success, with its inputs listed in STAMP.d");
  try {
    app.parse(argc, argv);
    const PackResult result = Pack(options);
    for (const std::string& fault : result.faults) fmt::print(stderr, "{}\n", fault);
    // Leaves before the stamp is touched, so the build still sees the work as undone and runs it
    // again.
    if (!result.faults.empty()) return 1;
    if (!stamp.empty()) {
      // The rule is written before the stamp, so a failure between the two leaves no new stamp
      // without its list of inputs.
      Files::Replace(stamp + ".d", DependencyRule(stamp, result.inputs));
      Files::Replace(stamp, "");
    }
    return 0;
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, for which exit gives 0. Real mistakes in
    // the arguments give 2, apart from the 1 of faults and failures.
    return app.exit(error) == 0 ? 0 : 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
    return 1;
  }
}
