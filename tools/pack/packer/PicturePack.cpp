/*
 * Wraps each icon's bare SVG body in an svg element of the pack's common size, and gives aliases a
 * copy of their parent's picture. A missing field throws.
 */
#include "tools/pack/packer/PicturePack.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/storage/Files.h"

std::map<std::string, std::string> ReadPicturePack(const std::string& file) {
  const auto text = Files::Read(file);
  if (!text) throw std::runtime_error(file + " cannot be read; `npm ci` installs it");
  const auto pack = nlohmann::json::parse(*text);
  // A pack of 128 by 128 opens with the viewBox "0 0 128 128".
  const std::string opening = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
      pack.at("width").get<int>(), pack.at("height").get<int>());

  std::map<std::string, std::string> pictures;
  for (const auto& [name, icon] : pack.at("icons").items()) {
    pictures[name] = opening + icon.at("body").get_ref<const std::string&>() + "</svg>\n";
  }
  for (const auto& [name, alias] : pack.at("aliases").items()) {
    // The parent must be in the map already, which is why the icons go first; at() throws if it is
    // not.
    pictures[name] = pictures.at(alias.at("parent").get<std::string>());
  }
  return pictures;
}
