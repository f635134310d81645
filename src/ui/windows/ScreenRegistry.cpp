/*
 * Keeps screens and their templates in two maps under the same names. Close just hides a screen,
 * while Recycle and Drop destroy it and clear both entries, so a later Load reads the path again.
 */
#include "ui/windows/ScreenRegistry.h"

Template ScreenRegistry::Load(const std::string& name, const std::string& path) {
  if (const auto kept = templates_.find(name); kept != templates_.end()) return kept->second;
  const Template loaded = Template::Load(path);
  // A failed load is not kept, so the next call tries again.
  if (loaded) templates_[name] = loaded;
  return loaded;
}

ScreenBase* ScreenRegistry::Find(const std::string& name) const {
  const auto found = screens_.find(name);
  return found == screens_.end() ? nullptr : found->second.Pointer();
}

// The names are copied, so a caller can recycle screens while looping over them, as CloseAll does.
std::vector<std::string> ScreenRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, screen] : screens_) {
    if (screen) names.push_back(name);
  }
  return names;
}

bool ScreenRegistry::Close(const std::string& name) {
  ScreenBase* screen = Find(name);
  if (!screen) {
    Debug::Warning("不存在可关闭{}：{}", noun_, name);
    return false;
  }
  screen->OnClosed();
  screen->SetActive(false);
  return true;
}

bool ScreenRegistry::Recycle(const std::string& name) {
  ScreenBase* screen = Find(name);
  if (!screen) {
    Debug::Warning("不存在可回收{}：{}", noun_, name);
    return false;
  }
  // The screen is told while it and its entry still exist.
  screen->OnRecycled();
  screen->node()->Destroy();
  screens_.erase(name);
  if (!templates_.erase(name)) Debug::Warning("不存在可释放资源的{}：{}", noun_, name);
  return true;
}

void ScreenRegistry::Drop(const std::string& name) {
  if (ScreenBase* screen = Find(name)) screen->node()->Destroy();
  screens_.erase(name);
  templates_.erase(name);
}
