#pragma once

#include <functional>
#include <string>

// The phone's dialogs. A newer one lies over an older one.
namespace device {

// Answers with the message "AlertCallBack". Without a text the first button reads "OK" and the
// second is left out.
void ShowAlert(const std::string& title, const std::string& message, const std::string& one,
               const std::string& two);
// A word from the phone itself, of which the game hears nothing.
void ShowNotice(const std::string& title, const std::string& message,
                std::function<void()> onClosed = {});
// Answers with the message "PrivacyCall". `links` is a JSON object of labels and addresses.
void ShowPrivacy(const std::string& title, const std::string& content, const std::string& links,
                 const std::string& button);

// There is one progress dialog: showing it again changes its texts.
void ShowProgress(const std::string& title, const std::string& message);
void HideProgress();

}  // namespace device
