#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "ui/windows/ScreenBase.h"

// The live windows, or the live popups, and the templates that they were built from, by name.
class ScreenRegistry {
 public:
  // `noun` is what warnings call a screen of this kind.
  explicit ScreenRegistry(std::string noun) : noun_(std::move(noun)) {}

  // The template kept under `name`, or else the one at `path`. Empty when there is none.
  Template Load(const std::string& name, const std::string& path);
  void Add(const std::string& name, ScreenBase* screen) { screens_[name] = screen; }
  ScreenBase* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

  // Each warns and returns false when it knows no such screen.
  bool Close(const std::string& name);
  bool Recycle(const std::string& name);
  // Destroys a screen that never woke, telling it nothing, and forgets it.
  void Drop(const std::string& name);

 private:
  std::string noun_;
  std::map<std::string, Ref<ScreenBase>> screens_;
  std::map<std::string, Template> templates_;
};
