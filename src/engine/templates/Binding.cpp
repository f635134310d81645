/*
 * Collects what components offer to scenes, and maps type names to factories. Each Share appends a
 * callback while its component is being constructed; AllFields and AllMethods run those callbacks
 * in that order to build a fresh list. The registry is filled by static initialisers and then only
 * read.
 */
#include "engine/templates/Binding.h"

#include <map>

#include "engine/scene/Component.h"

SceneBindings::Share::Share(SceneBindings& all, std::function<void(FieldList&)> add) {
  all.fields.push_back(std::move(add));
}

SceneBindings::Share::Share(std::function<void(MethodList&)> add, SceneBindings& all) {
  all.methods.push_back(std::move(add));
}

FieldList SceneBindings::AllFields() const {
  FieldList list;
  for (const auto& add : fields) add(list);
  return list;
}

MethodList SceneBindings::AllMethods() const {
  MethodList list;
  for (const auto& add : methods) add(list);
  return list;
}

namespace ComponentRegistry {
namespace {

struct Entry {
  Factory create;
  FieldSource::LinkType type;
};

// Filled before main() and never changed afterwards.
std::map<std::string_view, Entry>& Entries() {
  // Created on first use, so it exists whichever source file registers first.
  static std::map<std::string_view, Entry> entries;
  return entries;
}

}  // namespace

// False if the name is taken; the earlier entry stays.
bool Add(std::string_view name, Factory create, FieldSource::LinkType type) {
  return Entries().emplace(name, Entry{create, type}).second;
}

Factory Find(std::string_view name) {
  const auto found = Entries().find(name);
  return found == Entries().end() ? nullptr : found->second.create;
}

std::vector<std::string_view> Names() {
  std::vector<std::string_view> names;
  for (const auto& entry : Entries()) names.push_back(entry.first);
  return names;
}

bool IsA(Component* component, std::string_view name) {
  const auto found = Entries().find(name);
  return found != Entries().end() && found->second.type.accepts(component);
}

std::string_view FirstField(std::string_view name) {
  const Factory create = Find(name);
  // A throwaway instance, because the shares exist only in a constructed component.
  const std::unique_ptr<Component> sample(create ? create() : nullptr);
  if (!sample || sample->sceneBindings.fields.empty()) return {};
  FieldList own;
  // Shares run base first, so the last one belongs to the most derived class that has fields.
  sample->sceneBindings.fields.back()(own);
  return own.All().front().name;
}

}  // namespace ComponentRegistry
