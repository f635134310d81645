#pragma once

#include <string>

#include "engine/templates/SceneValue.h"

// Reads YAML text whose faults are to be reported as those of `file`. An empty text is an empty
// map. A key that is repeated or has no value is a fault. Throws SceneError.
SceneValue ParseYaml(const std::string& yaml, const std::string& file);
