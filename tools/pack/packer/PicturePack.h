#pragma once

#include <map>
#include <string>

// The pictures of an Iconify JSON file as SVG documents, by name and by alias.
std::map<std::string, std::string> ReadPicturePack(const std::string& file);
