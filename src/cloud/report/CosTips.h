#pragma once

#include <string>

#include "core/singleton/Singleton.h"
#include "sdk/native/NativeLoadingDialog.h"

// The steps of a cloud operation, in the phone's loading dialog.
class CosTips : public Wendrel::Core::Singleton<CosTips> {
 public:
  void ShowLoading(const std::string& step, bool show) {
    if (show) W_SDK::NativeLoadingDialog::ShowLoading("", step + ".连接服务器");
  }
  void HideLoading() { W_SDK::NativeLoadingDialog::HideLoading(); }
};
