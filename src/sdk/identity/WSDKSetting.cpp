#include "sdk/identity/WSDKSetting.h"

#include "core/files/FileUtil.h"
#include "core/json/JsonUtil.h"
#include "engine/base/RunState.h"
#include "engine/resources/Resources.h"

namespace W_SDK {
namespace {

using namespace Wendrel::Core;

WSDKSetting Load() {
  if (const auto text = Resources::LoadText("WSDK/WSDKSetting")) {
    if (auto setting = JsonUtil::FromJson<WSDKSetting>(*text, "WSDKSetting")) return *setting;
  }
  Debug::Warning("----------Project/Resources/WSDK/WSDKSetting.json 配置文件错误!----------");
  return {};
}

void WriteToProject() {
  FileUtil::WriteFileInProject("Assets/Project/Resources/WSDK/WSDKSetting.json",
                               JsonUtil::ToJson(WSDKSetting::Create(), true));
}

}  // namespace

WSDKSetting& WSDKSetting::Create(bool reLoad) {
  auto& m_channel = RunState<std::optional<WSDKSetting>>();
  if (!m_channel || reLoad) {
    m_channel = Load();
    if (m_channel->channelName.empty()) m_channel->channelName = "GooglePlay";
  }
  return *m_channel;
}

void WSDKSetting::Save(const std::string& channelName) {
  Create().channelName = channelName;
  WriteToProject();
}

void WSDKSetting::SaveDefineSymbols(const std::string& defineSymbols) {
  Create().defineSymbols = defineSymbols;
  WriteToProject();
}

}  // namespace W_SDK
