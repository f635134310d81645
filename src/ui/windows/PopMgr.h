#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/singleton/ComponentSingleton.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/windows/PopBase.h"
#include "ui/windows/ScreenRegistry.h"

// Builds the popups under the UI root, keeps them by name, and keeps their one dimming mask
// directly under the topmost. Where a name is left out, it is that of the class T.
class PopMgr : public Wendrel::Core::ComponentSingleton<PopMgr> {
 public:
  // After UIMgr::Init. Until then nothing opens.
  void Init();

  // Shows the popup on top, built from the scene "abName/ePopName" if it is not there. Null when
  // that fails.
  template <class T>
  T* Open(const std::string& ePopName = "", bool isPlayInAnim = true,
          const std::string& abName = "UI") {
    return dynamic_cast<T*>(
        OpenNamed(ePopName.empty() ? NameOf<T>() : ePopName, isPlayInAnim, abName));
  }
  // Parses the scene that Open would build T from, so that a later Open only builds it.
  template <class T>
  void ReadAhead(const std::string& abName = "UI") {
    GetRes(NameOf<T>(), abName);
  }
  // Builds T hidden and asleep, unless it is there already, so that a later Open only wakes and
  // shows it: none of its components runs before then. A frame later the workers rasterise what
  // it will show as it opens. Null when nothing was built; what it gives may still be filled in.
  template <class T>
  T* BuildAhead(const std::string& abName = "UI") {
    if (!isInit_ || popDic_.Find(NameOf<T>())) return nullptr;
    Build(NameOf<T>(), abName, false);
    return Find<T>();
  }
  // Destroys T if it was built ahead and has not been opened since.
  template <class T>
  void DropAhead() {
    if (asleep_.erase(NameOf<T>())) popDic_.Drop(NameOf<T>());
  }
  // Open or hidden; null when it is neither.
  template <class T>
  T* Find(const std::string& popName = NameOf<T>()) const {
    return dynamic_cast<T*>(popDic_.Find(popName));
  }
  template <class T>
  T* FindActive() const {
    T* popup = Find<T>();
    return popup && popup->IsActiveAndEnabled() ? popup : nullptr;
  }

  // Close hides a popup and Recycle destroys it.
  void Close(const std::string& ePopName);
  void Recycle(const std::string& ePopName);
  void CloseAndRecycle(const std::string& ePopName);
  template <class T>
  void CloseAndRecycle() {
    CloseAndRecycle(NameOf<T>());
  }
  void CloseAll();
  // Also refuses to open any until the next Init.
  void Clear();

  // Bottom to top.
  std::vector<std::string> OpenPopNames() const;
  int GetNowActivePopAmount() const { return OpenPopNames().size(); }
  bool HasPop() const { return GetNowActivePopAmount() > 0; }

  // Puts the mask under the topmost popup, whichever is passed, or hides it when none is open.
  void MaskVisible(const PopBase* popBase = nullptr);
  void SetPopMaskActive(bool value);
  void SetPopMaskAlpha(float alpha);

  // Empty, and an error is logged, when there is no such scene.
  Template GetRes(const std::string& ePopName, const std::string& abName);

 private:
  template <class T>
  static std::string NameOf() {
    return Wendrel::Core::SimpleTypeName(typeid(T));
  }

  PopBase* OpenNamed(const std::string& ePopName, bool isPlayInAnim, const std::string& abName);
  void Build(const std::string& ePopName, const std::string& abName, bool wake);
  void Wake(PopBase& popup);
  void DrawAheadAsleep(PopBase& popup) const;

  bool isInit_ = false;
  ScreenRegistry popDic_{"弹窗"};
  std::set<std::string> asleep_;  // Built ahead and not yet opened.
  Ref<CanvasGroup> _PopMask;
};
