#pragma once

namespace W_SDK {

namespace TalkingDataInit {
// Once in a run, and only if AnalyzeAsset has an app id: starts the event package and makes it a
// back-end of AnalyticsGA.
void Init();
}  // namespace TalkingDataInit

namespace AnalyzeInit {
inline void Init() { TalkingDataInit::Init(); }
}  // namespace AnalyzeInit

}  // namespace W_SDK
