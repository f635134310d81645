#pragma once

#include <memory>

#include "core/json/JsonUtil.h"
#include "core/singleton/ISingleton.h"
#include "sdk/ads/contract/IAdInterface.h"

namespace W_SDK {

class AdTable;

// A network's record in the controller. It announces each show on the SDK event bus and leaves the
// work to its adapter; without one, nothing is ever ready.
class AdBase : public IAdInterface {
 public:
  // A new T under that key, after its Init.
  template <class T>
  static std::unique_ptr<T> CreateObj(ADTYPE adType) {
    auto record = std::make_unique<T>();
    record->adType = adType;
    record->Init();
    return record;
  }
  // The same, added to `table`. Null, with a warning, when the key is taken.
  template <class T>
  static T* CreateObj(ADTYPE adType, AdTable& table) {
    if (WarnIfTaken(adType, table)) return nullptr;
    return static_cast<T*>(AddTo(table, CreateObj<T>(adType)));
  }

  // The settings record "WSDK/PLATFORM/CHANNEL/" + assetName, and in `jsonStr` its JSON text.
  // Without one: a native alert, nothing, and "{}".
  template <class T>
  static std::optional<T> GetConfig(const std::string& assetName, std::string& jsonStr) {
    using namespace Wendrel::Core;
    std::optional<T> config;
    ReadConfig(assetName, FullTypeName(typeid(T)), [&](const std::string& text) {
      config = JsonUtil::FromJson<T>(text, assetName);
      return config.has_value();
    });
    jsonStr = config ? JsonUtil::ToJson(*config) : "{}";
    return config;
  }
  // A native alert when one of `ids` is empty.
  static void CheckID(ADTYPE adType, const std::vector<std::string>& ids);

  // Init runs when the record is created, this when the controller starts.
  virtual void RegisterInit() {}
  virtual void Update() {}

  bool IsBannerReady(ADTYPE) override { return Adapter().IsBannerReady(ADTYPE::A_Auto); }
  void ShowBannerAd(ADTYPE) override { Adapter().ShowBannerAd(ADTYPE::A_Auto); }
  void HideBannerAd() override { Adapter().HideBannerAd(); }
  bool IsCubeReady(ADTYPE) override { return Adapter().IsCubeReady(ADTYPE::A_Auto); }
  void ShowClueAd(ADTYPE) override { Adapter().ShowClueAd(ADTYPE::A_Auto); }
  void HideClueAd() override { Adapter().HideClueAd(); }
  bool IsInterAdReady(ADTYPE) override { return Adapter().IsInterAdReady(ADTYPE::A_Auto); }
  bool IsInterAd_WaitTimeReady(ADTYPE type) override;
  void ShowInterstitialAd_WaitTime(ADTYPE type) override;
  void ShowInterstitialAd(ADTYPE type) override;
  bool IsRewardAdReady(ADTYPE type) override { return Adapter().IsRewardAdReady(type); }
  void ShowRewardAd(ADTYPE type) override;
  void ShowRewardAdConfig() override { Adapter().ShowRewardAdConfig(); }
  void ShowRewardAd2() override { Adapter().ShowRewardAd2(); }
  bool IsFullScreenVideoAdReady() override { return Adapter().IsFullScreenVideoAdReady(); }
  void ShowFullScreenVideoAd() override;
  bool IsExpressFeedReady(ADTYPE type) override { return Adapter().IsExpressFeedReady(type); }
  void ShowExpressFeedAd(ADTYPE type) override { Adapter().ShowExpressFeedAd(type); }
  void HideExpressFeedAd() override { Adapter().HideExpressFeedAd(); }
  void OnExitGame() override { Adapter().OnExitGame(); }

  bool IsInitOk = false;
  IAdInterface* m_IAd = nullptr;  // The adapter. It lasts as long as the run.
  std::string AppID;
  ADTYPE adType = ADTYPE::A_Auto;

 private:
  static bool WarnIfTaken(ADTYPE adType, const AdTable& table);
  static AdBase* AddTo(AdTable& table, std::unique_ptr<AdBase> record);
  // `parse` answers whether the resource's text is a record of the type.
  static void ReadConfig(const std::string& assetName, const std::string& typeName,
                         const std::function<bool(const std::string&)>& parse);

  IAdInterface& Adapter() { return m_IAd ? *m_IAd : noAdapter_; }

  IAdInterface noAdapter_;
};

}  // namespace W_SDK
