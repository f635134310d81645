/*
 * Looks up picture sizes in a text table that is read once, on the first lookup. Parse reads the
 * lines that Format writes. An entry counts only while the file has the length noted in it;
 * otherwise Picture has to parse the document for its size.
 */
#include "engine/resources/StatedSizes.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <sstream>

#include "engine/base/RunState.h"
#include "engine/host/Host.h"
#include "engine/storage/Files.h"

namespace StatedSizes {
namespace {

struct Loaded {
  std::once_flag once;
  std::string folder;  // The resource folder, with a slash at its end.
  Table table;
};

const Loaded& Current() {
  auto& loaded = RunState<Loaded>();
  // Threads that arrive during the first call wait here until the table is filled.
  std::call_once(loaded.once, [&] {
    loaded.folder = Host::Current().settings.resourceDir + "/";
    // Without the file the table is empty, and Of finds nothing.
    loaded.table = Parse(Files::Read(loaded.folder + std::string(kFile)).value_or(""));
  });
  return loaded;
}

}  // namespace

std::string Format(const Table& table) {
  std::string text;
  for (const auto& [path, entry] : table) {
    text += fmt::format("{} {} {} {}\n", path, entry.bytes, entry.size.x, entry.size.y);
  }
  return text;
}

Table Parse(std::string_view text) {
  Table table;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string path;
    Entry entry;
    // "pack/owl.svg 2048 64 32" gives 2048 bytes and a size of 64 by 32. A later line for the same
    // path replaces the earlier.
    if (fields >> path >> entry.bytes >> entry.size.x >> entry.size.y) table[path] = entry;
  }
  return table;
}

std::optional<Vec2> Of(const std::string& file) {
  const Loaded& loaded = Current();
  if (!file.starts_with(loaded.folder)) return std::nullopt;
  const auto found = loaded.table.find(std::string_view(file).substr(loaded.folder.size()));
  if (found == loaded.table.end()) return std::nullopt;
  std::error_code error;
  const uintmax_t bytes = std::filesystem::file_size(file, error);
  if (error || bytes != found->second.bytes) return std::nullopt;
  return found->second.size;
}

}  // namespace StatedSizes
