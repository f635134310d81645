/*
 * Defines what AnalyticsGA needs of a back-end; parameters are a map, so a name occurs once.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

namespace W_SDK {

using AnalyticsParameters = std::map<std::string, std::variant<std::string, int, double>>;

// A back-end that events are sent to.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  // RegisterAnalytics does not call it, so a back-end has to be usable as registered.
  virtual void Init() = 0;
  virtual void OnEvent(const std::string& actionId) = 0;
  virtual void OnEvent(const std::string& actionId, const std::string& value) = 0;
  virtual void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) = 0;
};

}  // namespace W_SDK
