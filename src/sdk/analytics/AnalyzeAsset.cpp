/*
 * Finds the analytics ids for the current channel, trying the channel's own resource before the
 * shared one. The result is kept in the run's state and returned as a pointer into it, so callers
 * must not free it.
 */
#include "sdk/analytics/AnalyzeAsset.h"

#include "core/json/JsonUtil.h"
#include "core/log/Log.h"
#include "engine/base/RunState.h"
#include "engine/resources/Resources.h"
#include "sdk/WSDK.h"
#include "sdk/identity/Platform.h"
#include "sdk/native/NativeTools.h"

namespace W_SDK {
namespace {

constexpr char kRecordName[] = "AnalyzeAsset";

std::optional<AnalyzeAsset> Load(const std::string& path) {
  const auto text = Resources::LoadText(path);
  return text ? Wendrel::Core::JsonUtil::FromJson<AnalyzeAsset>(*text, path) : std::nullopt;
}

}  // namespace

const AnalyzeAsset* AnalyzeAsset::GetConfig() {
  auto& m_config = RunState<std::optional<AnalyzeAsset>>();
  if (m_config) return &*m_config;

  const std::string platform = "WSDK/" + Tools::GetPlatformName();
  const std::string channel = WSDK::ChannelName();
  // For a channel named TapTap this is WSDK/TapTap/AnalyzeAsset on iOS; elsewhere the platform's
  // name follows WSDK.
  const std::string path =
      fmt::format("{}/{}/{}", Platform::IsiOS() ? "WSDK" : platform, channel, kRecordName);
  m_config = Load(path);
  if (!m_config) m_config = Load(kRecordName);
  if (m_config) return &*m_config;

  // Only a found config is kept, so each later call searches and logs again.
  Log::i(
      fmt::format("==渠道 [{}/{}] 缺少 AnalyzeAsset 配置\n请在{} 添加", platform, channel, path));
  return nullptr;
}

}  // namespace W_SDK
