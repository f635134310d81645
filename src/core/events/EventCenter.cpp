/*
 * Keeps a list of handlers for each event name and calls them in the order of the list. AddEvent
 * and SetEvent write entries into the Bus held by RunState, RemoveEvent blanks an owner's entries,
 * and SendEvent walks one list, passing over stale entries and erasing them at the end.
 */
#include "core/events/EventCenter.h"

#include <array>
#include <map>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/RunState.h"

namespace W_SDK::EventCenter {
namespace {

// In the order of EventCenterName.
constexpr std::array kNames = {"PlayVideoName",
                               "PlayInterstitialName",
                               "RewardComplete",
                               "RewardClose",
                               "RewardFail",
                               "InterstitialClose",
                               "AdClose",
                               "PlayAd",
                               "TopOnEcpm",
                               "UserInfo",
                               "LoginOut",
                               "SwitchAccount",
                               "IDFA",
                               "LanguageChanged",
                               "OnUserDataSignError",
                               "Ecpm",
                               "ADSourceName"};
// This catches a missing name but not a wrong order.
static_assert(kNames.size() == static_cast<size_t>(EventCenterName::ADSourceName) + 1);

template <class Signature>
bool IsBound(const std::function<Signature>& action) {
  // target gives a non-null pointer when the action holds a plain function of this signature; a
  // lambda or a bind result gives null and passes.
  return action && !action.template target<Signature*>();
}

struct EventStruct {
  bool IsStale() const { return !regTaget || !(IsBound(action) || IsBound(action2)); }

  Ref<const Object> regTaget;  // The owner.
  ArgsAction action;
  Action action2;
};

struct Bus {
  std::map<std::string, std::vector<EventStruct>> notifyDic;
};

std::vector<EventStruct>& EntriesOf(const Name& name) {
  // An unknown name gets an empty list here. Map nodes do not move, so SendEvent's reference
  // outlasts new names that a handler adds.
  return RunState<Bus>().notifyDic[name.text];
}

}  // namespace

Name::Name(EventCenterName name) : text(kNames.at(static_cast<size_t>(name))) {}

void AddEvent(const Object* owner, const Name& name, ArgsAction action) {
  EntriesOf(name).push_back({owner, std::move(action), nullptr});
}

void AddEvent(const Object* owner, const Name& name, Action action) {
  EntriesOf(name).push_back({owner, nullptr, std::move(action)});
}

void SetEvent(const Object* owner, const Name& name, ArgsAction action) {
  EntriesOf(name) = {{owner, std::move(action), nullptr}};
}

void SetEvent(const Object* owner, const Name& name, Action action) {
  EntriesOf(name) = {{owner, nullptr, std::move(action)}};
}

// The entries only lose their owner, so that a send under way skips none of the others.
void RemoveEvent(const Object* owner) {
  for (auto& [name, entries] : RunState<Bus>().notifyDic) {
    for (EventStruct& entry : entries) {
      // Blanking drops the actions too, and the next send of that name that runs to its end erases
      // the entry.
      if (entry.regTaget == owner) entry = {};
    }
  }
}

void SendEvent(const Name& name, const std::any& args) {
  std::vector<EventStruct>& entries = EntriesOf(name);
  Debug::Guarded([&] {
    // An index and a fresh size() are used because a handler's AddEvent may reallocate the list.
    for (size_t i = 0; i < entries.size(); ++i) {
      const EventStruct entry = entries[i];  // A copy: the handler may change the list.
      if (entry.IsStale()) continue;
      if (entry.action) entry.action(args);
      if (entry.action2) entry.action2();
    }
    std::erase_if(entries, std::mem_fn(&EventStruct::IsStale));
  });
}

}  // namespace W_SDK::EventCenter
