#pragma once

#include <string>

// The phone's progress dialog, which keeps the player from touching the game. Main thread only.
namespace W_SDK::NativeLoadingDialog {

void ShowLoading(const std::string& title = "", const std::string& msg = "");
void HideLoading();

}  // namespace W_SDK::NativeLoadingDialog
