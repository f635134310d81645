#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/templates/SceneValue.h"

// A scene file as ParseYaml reads it, written down by pack beside the file, so that loading the
// scene needs no YAML parser. It holds a checksum of the text it was read from, and is good only
// for that text.
namespace ParsedForm {

// Added to the scene file's name.
inline constexpr std::string_view kSuffix = ".parsed";

std::string Write(const SceneValue& root, std::string_view yaml);
// What ParseYaml(yaml, file) would give, or nothing when `form` is not of that text or is damaged.
std::optional<SceneValue> Read(std::string_view form, std::string_view yaml,
                               const std::string& file);

}  // namespace ParsedForm
