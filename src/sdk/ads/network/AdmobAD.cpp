/*
 * Registers a network record once the scene has loaded, and gives it its adapter. Init does so
 * only if the ad front is already initialised, RegisterInit without that check.
 */
#include "sdk/ads/network/AdmobAD.h"

#include "engine/host/StartHook.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/network/AdmobADAdapter.h"
#include "sdk/ads/routing/AdCtr.h"

namespace W_SDK {

START_HOOK(AfterSceneLoad, AdmobRegister::OnRuntimeInit);

void AdmobRegister::OnRuntimeInit() {
  Debug::Info("==注册Admob插件");
  AdManager::Instance()->AdCtr()->RegisterAd(AdmobAD::Create(ADTYPE::A_Auto));
}

void AdmobAD::Init() {
  if (AdManager::Instance()->IsInit) CreateAdapter("Init");
}

void AdmobAD::CreateAdapter(std::string_view step) {
  // Init and RegisterInit may both get here; the later call keeps the existing adapter.
  if (m_IAd) return;
  Debug::Info("==AdmobADAdapter {} create", step);
  m_IAd = AdmobADAdapter::Create();
}

}  // namespace W_SDK
