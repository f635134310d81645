#pragma once

#include "assets/bundle/BundleLoad.h"
#include "assets/loader/IAssetInterface.h"
#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace Wendrel::Asset {

// Fetches one bundle for the loader. It has a node of its own below "[AssetRequest]", which it
// destroys when it ends. Each kind of source derives from it.
class AssetRequestBase : public Component {
 public:
  template <class Kind>
  static Kind* alloc() {
    return NewNode()->Add<Kind>();
  }

  // The bundle list must have been read.
  virtual void Create(const std::string& sbName, bool isShowLoadUI, Action onComplete,
                      Action fiald);
  void AddCallbacks(Action complete, Action fiald);
  // Starts it. OnDone follows in a later frame.
  virtual void LoadAB() = 0;

  // Whether the present attempt has ended, well or badly.
  virtual bool isDone() const { return abRequest && abRequest->IsDone(); }
  bool isError() const { return isDone() && !_loadedBundle; }
  // Null until the request has finished, and after a failure.
  std::shared_ptr<AssetBundle> loadedBundle() const { return _loadedBundle; }

  // Each ends the request and runs its half of the callbacks.
  void OnComplete() { End(onComplete); }
  void OnFiald() { End(onFiald); }

  std::string abName;
  Event<AssetRequestBase*> OnDone;
  double useTime = 0;  // Milliseconds.

 protected:
  // Begins to read a local file, and waits for it.
  void LoadLocalAb(const std::string& abPath);
  // Notes the time, and waits for what has been begun.
  void StartCor();
  // The result of the attempt that has ended.
  virtual std::shared_ptr<AssetBundle> TakeBundle() { return abRequest->Bundle(); }
  // After a failed attempt: begins another and returns true, if there may be one.
  virtual bool ReLoad() { return false; }

  std::string realName;  // The bundle's file.
  std::string md5;       // May be empty.
  bool isShowLoad = false;
  std::optional<BundleLoad> abRequest;

 private:
  static Node* NewNode();
  Routine IWait();
  void SetUseTime();
  void End(const Event<>& callbacks);

  Event<> onComplete;
  Event<> onFiald;
  double startTime = 0;  // Milliseconds since 1970.
  std::shared_ptr<AssetBundle> _loadedBundle;
};

}  // namespace Wendrel::Asset
