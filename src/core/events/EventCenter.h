#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace W_SDK {

enum class EventCenterName {
  PlayVideoName,
  PlayInterstitialName,
  RewardComplete,
  RewardClose,
  RewardFail,
  InterstitialClose,
  AdClose,
  PlayAd,
  TopOnEcpm,
  UserInfo,
  LoginOut,
  SwitchAccount,
  IDFA,
  LanguageChanged,
  OnUserDataSignError,
  Ecpm,
  ADSourceName
};

// The platform services' event bus. Main thread only. An entry whose owner is null or gone, or
// whose action is a plain function and so bound to no object, is dropped without being called.
namespace EventCenter {

// Any text, or an EventCenterName, which stands for the text of its own name.
struct Name {
  Name(const char* name) : text(name) {}
  Name(std::string name) : text(std::move(name)) {}
  Name(EventCenterName name);

  std::string text;
};

using Action = std::function<void()>;
using ArgsAction = std::function<void(const std::any& args)>;

void AddEvent(const Object* owner, const Name& name, ArgsAction action);
void AddEvent(const Object* owner, const Name& name, Action action);
// In place of all the entries of that name.
void SetEvent(const Object* owner, const Name& name, ArgsAction action);
void SetEvent(const Object* owner, const Name& name, Action action);
void RemoveEvent(const Object* owner);

// Also reaches entries that are added meanwhile. An exception ends the send and is logged.
void SendEvent(const Name& name, const std::any& args = {});

}  // namespace EventCenter
}  // namespace W_SDK
