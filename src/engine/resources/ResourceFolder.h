#pragma once

#include <string>

// The resource tree of this program, for HostSettings::resourceDir: "resources" beside the
// executable, or "../share/sideways/resources" from it when installed. Throws std::runtime_error
// when there is neither.
std::string FindResourceFolder();
