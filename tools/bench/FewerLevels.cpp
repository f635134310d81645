#include "tools/bench/FewerLevels.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/resources/ResourceFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTable = "LevelCfg.json";
constexpr const char* kLevelFolder = "Levels";

// Keeps the first `levels` rows of the table, which has one row a line, and gives the names of
// their scenes. What a level brings lies in Levels/ under its scene's name, with and without an
// ending.
std::set<std::string> CutTable(const fs::path& from, const fs::path& to, int levels) {
  std::ifstream in(from);
  std::vector<std::string> rows;
  std::string head, line;
  std::getline(in, head);
  while (std::getline(in, line) && line.starts_with("{")) rows.push_back(line);
  if (int(rows.size()) < levels) throw std::runtime_error(from.string() + " has too few levels");
  rows.resize(levels);
  rows.back() = rows.back().substr(0, rows.back().find_last_of('}') + 1);

  std::ofstream out(to);
  out << head << '\n';
  std::set<std::string> scenes;
  for (const std::string& row : rows) {
    out << row << '\n';
    const std::string key = "\"NAME_LEVEL\": \"";
    const size_t start = row.find(key) + key.size();
    scenes.insert(row.substr(start, row.find('"', start) - start));
  }
  out << "]}\n";
  return scenes;
}

void LinkEach(const fs::path& from, const fs::path& to, const std::set<std::string>* only) {
  fs::create_directory(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    if (only && !only->contains(name.stem().string())) continue;
    if (name == kTable || (!only && name == kLevelFolder)) continue;
    fs::create_symlink(entry.path(), to / name);
  }
}

}  // namespace

FewerLevels::FewerLevels() {
  const fs::path all = FindResourceFolder(), mine = ResourceDir();
  LinkEach(all, mine, nullptr);
  const std::set<std::string> scenes = CutTable(all / kTable, mine / kTable, kLevels);
  LinkEach(all / kLevelFolder, mine / kLevelFolder, &scenes);
  fs::copy_file(fs::path(all).replace_filename(kProgram), Program());
}
