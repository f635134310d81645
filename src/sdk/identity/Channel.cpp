/*
 * Works out which channel the game belongs to and keeps the answer for the run. The text to match
 * is the configured name if that is GooglePlay or TapTap, and the package name otherwise;
 * lowercased, it is held against kChannels from top to bottom. The public functions read the
 * cached entry through ThisChannel.
 */
#include "sdk/identity/Channel.h"

#include <cctype>
#include <vector>

#include "engine/base/RunState.h"
#include "sdk/identity/WSDKSetting.h"
#include "sdk/native/AndroidJavaClassMgr.h"

namespace W_SDK::Tools {
namespace {

using enum ChannelID;

// The views point at string literals, so the copy kept in the run's state stays valid.
struct Channel {
  ChannelID id = C_None;
  std::string_view name = "C_None";
  std::vector<std::string_view> contains = {};
  std::string_view equals = {};
};

// The first that fits decides.
const Channel kChannels[] = {
    {C_OPPO, "C_OPPO", {".nearme.gamecenter"}},
    {C_VIVO, "C_VIVO", {".vivo"}},
    {C_HuaWei, "C_HuaWei", {".huawei"}},
    {C_MI, "C_MI", {".mi"}},
    {C_TX, "C_TX", {".tx"}},
    {C_UC, "C_UC", {".uc"}},
    {C_MZ, "C_MZ", {".mz"}},
    {C_M4399, "C_M4399", {".m4399"}},
    {C_M3839, "C_M3839", {".m3839"}},
    {C_Samsung, "C_Samsung", {".samsung"}},
    {C_Baidu, "C_Baidu", {".baidu"}},
    {C_Nubia, "C_Nubia", {".nubia"}},
    {C_Qihoo360, "C_Qihoo360", {".qihoo"}},
    {C_YYH, "C_YYH", {".yyh"}},
    {C_YLH, "C_YLH", {".ylh"}},
    {C_TapTap, "C_TapTap", {".aibei", ".tt", ".quick"}, "taptap"},
    {C_IOS, "C_IOS", {}, "&ios&"},
    {C_GooglePlay, "C_GooglePlay", {}, "googleplay"},
};

bool Fits(const Channel& channel, const std::string& text) {
  for (const std::string_view part : channel.contains) {
    if (text.find(part) != std::string::npos) return true;
  }
  // Most entries leave equals empty, so without the first test an empty text would match C_OPPO.
  return !text.empty() && text == channel.equals;
}

Channel GetChannel() {
  std::string text = WSDKSetting::GetChannelName();
  // Compared before lowercasing, so the setting counts only when spelt exactly like this.
  if (text != "GooglePlay" && text != "TapTap") {
    text = AndroidJavaClassMgr::Instance()->GetPackageName();
  }
  // The table is in lower case. The cast is needed because tolower is undefined for negative char
  // values.
  for (char& letter : text) letter = std::tolower(static_cast<unsigned char>(letter));

  for (const Channel& channel : kChannels) {
    if (Fits(channel, text)) return channel;
  }
  return {C_Other, "C_Other"};
}

const Channel& ThisChannel() {
  Channel& channel = RunState<Channel>();
  // C_None means not yet determined. An unmatched text is stored as C_Other, so it is not worked
  // out again either.
  if (channel.id == C_None) channel = GetChannel();
  return channel;
}

}  // namespace

ChannelID GetChannelID() { return ThisChannel().id; }

std::string GetChannelStr() { return std::string(ThisChannel().name); }

bool IsGooglePlayOrIOS() { return GetChannelID() == C_GooglePlay || GetChannelID() == C_IOS; }

bool IsShowLuckyBtn() { return GetChannelID() != C_HuaWei && GetChannelID() != C_MI; }

}  // namespace W_SDK::Tools
