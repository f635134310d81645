/*
 * Carries out the buttons of the settings popup, with the three page buttons sharing OpenLink.
 */
#include "game/settings/PopSetting.h"

#include "config/Config.h"
#include "engine/host/Host.h"
#include "game/boxes/ConfirmBox.h"
#include "game/rating/ViewFactory.h"
#include "ui/localization/Localization.h"
#include "ui/windows/PopMgr.h"

REGISTER_COMPONENT(PopSetting);

namespace {

void OpenLink(const std::string& link) {
  // The network is tested before the link, so a player who is offline gets the notice even when
  // the link is empty. When online, an empty link does nothing.
  if (!Host::Current().IsNetworkReachable()) {
    ConfirmBox::Setup()->AddMessageYes(Localization::Get("s_Noti"),
                                       Localization::Get("s_NoConnect"), nullptr);
  } else if (!link.empty()) {
    Host::Current().OpenUrl(link);
  }
}

}  // namespace

void PopSetting::Open() { PopMgr::Instance()->Open<PopSetting>(); }

void PopSetting::Btn_OnClickLanguage() { Localization::ChangeLanguage(); }
void PopSetting::Btn_Rate() { ViewFactory::Rate(); }
void PopSetting::Btn_OnClickTerm() { OpenLink(Config::LinkTerm()); }
void PopSetting::Btn_OnClickPolicy() { OpenLink(Config::LinkPolicy()); }
void PopSetting::Btn_OnClickFeedback() { OpenLink(Config::LinkFeedback()); }
