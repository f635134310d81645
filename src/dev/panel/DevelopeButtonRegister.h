#pragma once

#include <functional>
#include <string>

#include "dev/panel/DevUtility.h"

namespace Wendrel::Develope {

// The base of a class that puts items on the developer panel. List it with REGISTER_DEV_BUTTONS.
// A sub-path is '/'-separated, begins at `foldRoot` and ends in the item's name.
class DevelopeButtonRegister {
 public:
  using Action = std::function<void()>;
  using TextGetter = std::function<std::string()>;  // Read in every pass.
  struct FolderAndName {
    std::string folder, name;
  };

  virtual ~DevelopeButtonRegister() = default;

  virtual void Init() = 0;
  virtual std::string foldRoot() const { return ""; }  // Empty for the root panel.
  virtual int index() const { return 0; }              // The lowest registers first.

  void AddLabel(const std::string& subPath, TextGetter getText) const;
  void AddDelegateButton(const std::string& subPath, Action action) const;
  // The getter gives the sub-path now, and from then on the label.
  void AddDelegateButton(TextGetter getPath, Action action) const;
  // A label, and under it the button if there is an action.
  void AddDelegateButtonWithLabel(const std::string& subPath, TextGetter getText,
                                  Action action) const;
  void AddInput(const std::string& subPath, std::function<void(const std::string&)> action) const;

  std::string PathCombine(const std::string& subPath) const;
  static FolderAndName SplitPath(const std::string& path);

 private:
  template <class Item, class... Args>
  void Add(const std::string& subPath, Args... args) const;
};

}  // namespace Wendrel::Develope

// In the namespace Wendrel::Develope.
#define REGISTER_DEV_BUTTONS(Type)                                     \
  [[maybe_unused]] static const bool kRegistered##Type =               \
      (DevUtility::GetInherit<DevelopeButtonRegister>().push_back(     \
           DevUtility::Heir<DevelopeButtonRegister>::Of<Type>(#Type)), \
       true)
