/*
 * Forwards events to the back-ends registered in this run. Chapter and mission calls build an
 * event id and join the same path. Nothing is stored for later, so a back-end misses whatever was
 * sent before it registered.
 */
#include "sdk/analytics/AnalyticsGA.h"

#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/storage/PlayerPrefs.h"

namespace W_SDK::AnalyticsGA {
namespace {

auto& regList() { return RunState<std::vector<std::shared_ptr<IAnalytics>>>(); }

}  // namespace

void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics) {
  // Must not happen inside a back-end's OnEvent, since push_back may move the list being walked.
  regList().push_back(std::move(analytics));
}

void OnEvent(const std::string& eventId) {
  for (const auto& analytics : regList()) analytics->OnEvent(eventId);
}

void OnEvent(const std::string& eventId, const std::string& value) {
  for (const auto& analytics : regList()) analytics->OnEvent(eventId, value);
}

void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) {
  for (const auto& analytics : regList()) analytics->OnEvent(actionId, parameters);
}

void ChapterCompleted(const std::string& chapterID) {
  if (!chapterID.empty()) OnEvent("Chapter" + chapterID + "_Completed");
}

void OnBegin(const std::string& missionId) { OnEvent("任务开始_" + missionId); }

void OnCompleted(const std::string& missionId) { OnEvent("任务完成_" + missionId); }

void OnFailed(const std::string& missionId) { OnEvent("任务失败_" + missionId); }

void SetLevel(int level) {
  constexpr char kPreference[] = "talkingdatalevel";
  // An equal level is skipped too: with 5 stored, 5 and 4 return here and 6 is written.
  if (PlayerPrefs::GetInt(kPreference) >= level) {
    Debug::Info("当前统计等级小于旧等级,放弃上报");
    return;
  }
  PlayerPrefs::SetInt(kPreference, level);
}

}  // namespace W_SDK::AnalyticsGA
