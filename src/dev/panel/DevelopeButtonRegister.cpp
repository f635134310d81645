/*
 * Turns a register's sub-paths into items on the panel. Each adder goes through Add, which puts
 * foldRoot in front, splits off the last segment as the item's name and passes the rest to
 * DevViewMaker as the folder.
 */
#include "dev/panel/DevelopeButtonRegister.h"

#include "dev/panel/DevViewMaker.h"
#include "dev/panel/items/DevButtons.h"
#include "dev/panel/items/DevInput.h"
#include "dev/panel/items/DevLabel.h"

namespace Wendrel::Develope {

template <class Item, class... Args>
void DevelopeButtonRegister::Add(const std::string& subPath, Args... args) const {
  const auto [folder, name] = SplitPath(PathCombine(subPath));
  DevViewMaker::AddContent(folder, std::make_shared<Item>(name, std::move(args)...));
}

void DevelopeButtonRegister::AddLabel(const std::string& subPath, TextGetter getText) const {
  Add<DevLabel>(subPath, std::move(getText));
}

void DevelopeButtonRegister::AddDelegateButton(const std::string& subPath, Action action) const {
  Add<DevButtonDelegate>(subPath, std::move(action));
}

void DevelopeButtonRegister::AddDelegateButton(TextGetter getPath, Action action) const {
  // The getter runs once here to fix the folder and first name, and is kept by the button to
  // refresh its label. A later change of folder does not move the button.
  Add<DevButtonDelegate>(getPath(), getPath, std::move(action));
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(const std::string& subPath,
                                                        TextGetter getText, Action action) const {
  // The suffix keeps the two names apart: "a/b" gives a label named "blabel" and a button named
  // "b", both in "a".
  AddLabel(subPath + "label", std::move(getText));
  if (action) AddDelegateButton(subPath, std::move(action));
}

void DevelopeButtonRegister::AddInput(const std::string& subPath, DevInput::Action action) const {
  Add<DevInput>(subPath, std::move(action));
}

std::string DevelopeButtonRegister::PathCombine(const std::string& subPath) const {
  return foldRoot().empty() ? subPath : foldRoot() + "/" + subPath;
}

// "a/b//c" gives the folder "a/b" and the name "c"; "c" alone gives an empty folder, which is the
// root.
auto DevelopeButtonRegister::SplitPath(const std::string& path) -> FolderAndName {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  std::string folder = path.substr(0, slash);
  while (folder.ends_with('/')) folder.pop_back();
  return {folder, path.substr(slash + 1)};
}

}  // namespace Wendrel::Develope
