#pragma once

#include "sdk/ads/contract/AdBase.h"

namespace W_SDK {

// The record of this build's one network. It gets its adapter once the ad front starts.
class AdmobAD : public AdBase {
 public:
  static std::unique_ptr<AdmobAD> Create(ADTYPE adType) { return CreateObj<AdmobAD>(adType); }

  void Init() override;
  void RegisterInit() override { CreateAdapter("RegisterInit"); }

 private:
  void CreateAdapter(std::string_view step);
};

namespace AdmobRegister {

// The start hook: registers the record under A_Auto.
void OnRuntimeInit();

}  // namespace AdmobRegister
}  // namespace W_SDK
