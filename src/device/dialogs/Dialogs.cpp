#include "device/dialogs/Dialogs.h"

#include <map>

#include "core/json/JsonUtil.h"
#include "device/dialogs/DeviceDialog.h"
#include "engine/base/RunState.h"
#include "engine/host/Host.h"
#include "sdk/WSDK.h"
#include "sdk/bridge/NativeMessage.h"
#include "ui/localization/Localization.h"

namespace device {
namespace {

using enum DeviceDialog::Choice;
using Links = std::map<std::string, std::string>;

struct Progress {
  Ref<DeviceDialog> dialog;
};

std::string TextOr(const std::string& text, const std::string& key) {
  return text.empty() ? Localization::Get(key) : text;
}

std::function<void()> Answer(std::string method, std::string text) {
  return [=] { SendNativeMessage(W_SDK::WSDK::kObjectName, method, text); };
}

Links ReadLinks(const std::string& json) {
  if (json.empty()) return {};
  return Wendrel::Core::JsonUtil::FromJson<Links>(json, "privacy links").value_or(Links());
}

}  // namespace

void ShowAlert(const std::string& title, const std::string& message, const std::string& one,
               const std::string& two) {
  DeviceDialog* dialog = DeviceDialog::Open("Alert", title, message);
  dialog->AddChoice(Main, TextOr(one, "device_ok"), Answer("AlertCallBack", "1"));
  if (!two.empty()) dialog->AddChoice(Other, two, Answer("AlertCallBack", "2"));
}

void ShowNotice(const std::string& title, const std::string& message,
                std::function<void()> onClosed) {
  DeviceDialog::Open("Alert", title, message)
      ->AddChoice(Main, Localization::Get("device_ok"), std::move(onClosed));
}

void ShowPrivacy(const std::string& title, const std::string& content, const std::string& links,
                 const std::string& button) {
  DeviceDialog* dialog = DeviceDialog::Open("Privacy", title, content);
  for (const auto& link : ReadLinks(links)) {
    dialog->AddChoice(Link, link.first, [link] { Host::Current().OpenUrl(link.second); });
  }
  dialog->AddChoice(Main, TextOr(button, "device_agree"), Answer("PrivacyCall", ""));
}

void ShowProgress(const std::string& title, const std::string& message) {
  HideProgress();
  RunState<Progress>().dialog = DeviceDialog::Open(
      "Progress", title, title.empty() ? TextOr(message, "device_wait") : message);
}

void HideProgress() {
  if (DeviceDialog* dialog = std::exchange(RunState<Progress>().dialog, nullptr)) dialog->Close();
}

}  // namespace device
