/*
 * Gives each event a fixed number, leaving 6 and 11 unassigned, and declares its text form.
 */
#pragma once

#include <string_view>

enum class EventID {
  NONE = 0,
  START_GAME = 1,
  COMPLETE_LEVEL = 2,
  START_LEVEL = 3,
  CLAIM_DAILY_REWARD = 4,
  EXIT_GAME = 5,
  CHANGE_LANGUAGE = 7,
  HINT_CHANGE = 8,
  GO_SETTING = 9,
  GO_SELECT_LEVEL = 10,
  METEORITE_COLLISION_EARTH = 12
};

std::string_view ToString(EventID eventID);
