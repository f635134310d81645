/*
 * Turns a resource path into a file below the host's resource folder by trying candidates in
 * order, the first regular file winning. LoadText goes through Locate, so a developer's override
 * reaches texts as well.
 */
#include "engine/resources/Resources.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/host/Host.h"
#include "engine/storage/Files.h"

namespace Resources {

std::optional<std::string> Locate(std::string_view path, std::string_view extension) {
  const HostSettings& settings = Host::Current().settings;
  const auto under = [&](std::string_view folder) -> std::optional<std::string> {
    std::string file = fmt::format("{}/{}{}{}", settings.resourceDir, folder, path, extension);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    return file;
  };
  // For "UI/PopPause" and ".svg", a developer gets Developer/UI/PopPause.svg if it exists,
  // otherwise UI/PopPause.svg.
  if (settings.developer) {
    if (auto file = under("Developer/")) return file;
  }
  return under("");
}

std::optional<std::string> LoadText(std::string_view path) {
  for (const char* extension : {".json", ".txt"}) {
    if (const auto file = Locate(path, extension)) return Files::Read(*file);
  }
  return std::nullopt;
}

}  // namespace Resources
