/*
 * Turns event IDs into the names that the dispatcher writes to its log.
 */
#include "core/events/EventID.h"

std::string_view ToString(EventID eventID) {
  switch (eventID) {
    case EventID::NONE:
      return "NONE";
    case EventID::START_GAME:
      return "START_GAME";
    case EventID::COMPLETE_LEVEL:
      return "COMPLETE_LEVEL";
    case EventID::START_LEVEL:
      return "START_LEVEL";
    case EventID::CLAIM_DAILY_REWARD:
      return "CLAIM_DAILY_REWARD";
    case EventID::EXIT_GAME:
      return "EXIT_GAME";
    case EventID::CHANGE_LANGUAGE:
      return "CHANGE_LANGUAGE";
    case EventID::HINT_CHANGE:
      return "HINT_CHANGE";
    case EventID::GO_SETTING:
      return "GO_SETTING";
    case EventID::GO_SELECT_LEVEL:
      return "GO_SELECT_LEVEL";
    case EventID::METEORITE_COLLISION_EARTH:
      return "METEORITE_COLLISION_EARTH";
  }
  // Reached by a number cast to EventID that has no enumerator, such as 6. With no default label,
  // compilers can point out an enumerator without a case.
  return "?";
}
