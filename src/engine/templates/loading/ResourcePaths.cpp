/*
 * Works out which resource names a path written in a scene may stand for, and words the error that
 * lists them when none was found.
 */
#include "engine/templates/loading/ResourcePaths.h"

#include <fmt/format.h>

std::vector<std::string> ResourcePaths(const SceneValue& path) {
  const std::string& text = path.Text("a path");
  const size_t slash = path.file ? path.file->rfind('/') : std::string::npos;
  // In "levels/one/scene.yaml", "door" gives "levels/one/door", then "door". A path under "pack/",
  // or from a file without a folder, has one meaning.
  if (slash == std::string::npos || text.starts_with("pack/")) return {text};
  return {path.file->substr(0, slash + 1) + text, text};
}

void FailToFind(const SceneValue& path, std::string_view kind) {
  path.Fail(fmt::format("unknown {} '{}'; looked for {}", kind, path.text,
                        fmt::join(ResourcePaths(path), " and ")));
}
