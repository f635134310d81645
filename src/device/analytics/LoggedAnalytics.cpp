#include "device/analytics/LoggedAnalytics.h"

#include "core/schedule/DelayCallAction.h"
#include "engine/base/Debug.h"

namespace device {
namespace {

void Record(const std::string& source, const std::string& event,
            const W_SDK::AnalyticsParameters& parameters) {
  std::string line = fmt::format("[analytics {}] {}", source, event);
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.first, value); },
               parameter.second);
  }
  Debug::Write(LogLevel::Info, line);
}

}  // namespace

void LoggedUsage::CheckDependencies(std::function<void(const std::string&)> done) {
  W_SDK::DelayCallAction::Instance()->NextFrame([done] { done(kAvailable); });
}

void LoggedUsage::LogEvent(const std::string& name, const W_SDK::AnalyticsParameters& parameters) {
  if (isCollecting_) Record(app_.name, name, parameters);
}

void LoggedEvents::Start(const std::string& appId, const std::string& channel, const std::string&) {
  source_ = appId + "/" + channel;
}

void LoggedEvents::OnEvent(const std::string& actionId,
                           const W_SDK::AnalyticsParameters& parameters) {
  Record(source_, actionId, parameters);
}

}  // namespace device
