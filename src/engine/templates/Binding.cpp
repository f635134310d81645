#include "engine/templates/Binding.h"

#include <map>

SceneBindings::Share::Share(SceneBindings& all, std::function<void(FieldList&)> add) {
  all.fields.push_back(std::move(add));
}

SceneBindings::Share::Share(std::function<void(MethodList&)> add, SceneBindings& all) {
  all.methods.push_back(std::move(add));
}

namespace ComponentRegistry {
namespace {

// Filled before main() and never changed afterwards.
std::map<std::string_view, Factory>& Factories() {
  static std::map<std::string_view, Factory> factories;
  return factories;
}

}  // namespace

bool Add(std::string_view name, Factory create) { return Factories().emplace(name, create).second; }

Factory Find(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}

std::vector<std::string_view> Names() {
  std::vector<std::string_view> names;
  for (const auto& entry : Factories()) names.push_back(entry.first);
  return names;
}

}  // namespace ComponentRegistry
