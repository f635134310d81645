#pragma once

#include <optional>
#include <string>
#include <string_view>

// The built-in resources, addressed by a path without an extension, such as "UI/PopPause".
namespace Resources {

// The file of the resource `path` with that extension (".svg"), or nothing.
std::optional<std::string> Locate(std::string_view path, std::string_view extension);
// The contents of a ".json" or ".txt" resource, or nothing.
std::optional<std::string> LoadText(std::string_view path);

}  // namespace Resources
