/*
 * Starts usage analytics from a hook after the scene has loaded and records the login. Init
 * requests the dependency check, whose answer arrives later in OnDependenciesChecked; only a good
 * answer switches collection on. The package is looked up at each use rather than kept.
 */
#include "sdk/analytics/FirebaseMgr.h"

#include "engine/base/Debug.h"
#include "engine/base/Services.h"
#include "engine/host/StartHook.h"

namespace W_SDK {
namespace {

UsagePackage* Package() { return Services::Find<UsagePackage>(); }

void FirebaseRegister() { FirebaseMgr::Instance()->Init(); }
START_HOOK(AfterSceneLoad, FirebaseRegister);

}  // namespace

void FirebaseMgr::Init() {
  if (!Package()) return;
  // The callback keeps a bare this, so the instance must still exist when the answer comes.
  Package()->CheckDependencies(
      [this](const std::string& status) { OnDependenciesChecked(status); });
}

void FirebaseMgr::OnDependenciesChecked(const std::string& status) {
  if (status != UsagePackage::kAvailable) {
    Debug::Error("usage analytics has unresolved dependencies: {}", status);
    return;
  }
  InitializeFirebase();
  app = Package()->DefaultApp();
}

void FirebaseMgr::InitializeFirebase() {
  if (!Package()) return;
  Debug::Info("usage analytics is ready");
  // Collection goes on first, so that the login below is sent with it enabled.
  Package()->SetCollectionEnabled(true);
  firebaseInitialized = true;
  LogEvent(UsagePackage::kEventLogin);
}

void FirebaseMgr::LogEvent(const std::string& ID) {
  if (Package()) Package()->LogEvent(ID, {});
}

void FirebaseMgr::LogEvent_Level(const std::string& lv) {
  if (Package()) Package()->LogEvent(UsagePackage::kEventLevelUp, {{lv, lv}});
}

}  // namespace W_SDK
