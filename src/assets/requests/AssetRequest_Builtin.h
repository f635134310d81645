#pragma once

#include "assets/requests/AssetRequestBase.h"

namespace Wendrel::Asset {

// Reads a bundle that ships with the game: from the streaming folder, or in a build that the store
// delivers as an app bundle, from the asset pack. That is the resource folder "AssetPacks/pack".
class AssetRequest_Builtin : public AssetRequestBase {
 public:
  // Retrieves the asset pack, if this build has one. Without it, every request fails.
  static Routine LoadGoogleAppBundlePack();
  static bool isGoogleAppBundle();

  void LoadAB() override;
};

}  // namespace Wendrel::Asset
