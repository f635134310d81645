#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/IAnalytics.h"

// Hands each event to every back-end, in the order of registration. Main thread only.
namespace W_SDK::AnalyticsGA {

void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics);

void OnEvent(const std::string& eventId);
void OnEvent(const std::string& eventId, const std::string& value);
void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters);

void ChapterCompleted(const std::string& chapterID);
void OnBegin(const std::string& missionId);
void OnCompleted(const std::string& missionId);
void OnFailed(const std::string& missionId);

// Remembers the highest level so far. No event has been agreed for it, nor for those below.
void SetLevel(int level);
inline void OnPageBegin(const std::string& /*pageName*/) {}
inline void OnPageEnd(const std::string& /*pageName*/) {}
inline void SkipGame(const std::string& /*eventID*/) {}
inline void BuyTip(const std::string& /*eventID*/) {}
inline void OnEventReward(const std::string& /*parameter*/) {}

}  // namespace W_SDK::AnalyticsGA
