#include "dev/testing/SdkTest.h"
#include "engine/widgets/Text.h"

// Lets a scene's buttons call W_SDK::Test.
class SdkTestButtons : public Component {
  void Start() override { W_SDK::Test::SetUp(result); }

  void Btn_ShowBanner() { W_SDK::Test::Btn_ShowBanner(); }
  void Btn_HideBanner() { W_SDK::Test::Btn_HideBanner(); }
  void Btn_ShowInter() { W_SDK::Test::Btn_ShowInter(); }
  void Btn_ShowCubeAd() { W_SDK::Test::Btn_ShowCubeAd(); }
  void Btn_HideCubeAd() { W_SDK::Test::Btn_HideCubeAd(); }
  void Btn_ShowRewardAd() { W_SDK::Test::Btn_ShowRewardAd(); }
  void Btn_VungleRewardAd() { W_SDK::Test::Btn_VungleRewardAd(); }
  void Btn_ShowFeedAd() { W_SDK::Test::Btn_ShowFeedAd(); }
  void Btn_HideFeedAd() { W_SDK::Test::Btn_HideFeedAd(); }
  void Btn_IsNotificationOpen() { W_SDK::Test::Btn_IsNotificationOpen(); }
  void Btn_OpenNotificationSetting() { W_SDK::Test::Btn_OpenNotificationSetting(); }

  Ref<Text> result;

  SCENE_FIELDS(result);
  SCENE_METHODS(Btn_ShowBanner, Btn_HideBanner, Btn_ShowInter, Btn_ShowCubeAd, Btn_HideCubeAd,
                Btn_ShowRewardAd, Btn_VungleRewardAd, Btn_ShowFeedAd, Btn_HideFeedAd,
                Btn_IsNotificationOpen, Btn_OpenNotificationSetting);
};
REGISTER_COMPONENT(SdkTestButtons);
